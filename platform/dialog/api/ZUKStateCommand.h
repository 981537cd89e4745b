#pragma once

#include <ZUKDialogAgent.h>

#include <deque>

/// Guards a transition. Whoever makes one owns it; a graph only refers to it.
class ZUK_EXPORT ZUKStateCondition : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKStateCondition, ZUKBaseUnknown);

public:
    /// None of the three is counted.
    ZUKStateCondition(ZUKStateCommand* command, ZUKCommand* agent, ZUKNotification* notification)
        : _Command(command), _Agent(agent), _Notification(notification)
    {
    }

    virtual bool Test() = 0;

    ZUKStateCommand* GetCommand() const { return _Command; }
    ZUKCommand* GetAgent() const { return _Agent; }
    ZUKNotification* GetNotification() const { return _Notification; }

private:
    ZUKStateCommand* _Command;
    ZUKCommand* _Agent;
    ZUKNotification* _Notification;
};

/// A step of a command: the agents that acquire during it.
struct ZUKDialogState
{
    std::vector<ZUKHandle<ZUKDialogAgent>> agents;
};

/// A way out of a state, or back into it.
struct ZUKDialogTransition
{
    const ZUKDialogState* from = nullptr;
    const ZUKDialogState* to = nullptr;     ///< null ends the command; `from` stays, without leaving and entering
    ZUKStateCondition* condition = nullptr; ///< null always holds
    std::function<bool()> guard = {};       ///< asked when the condition holds; may be empty
    std::function<void()> action = {};      ///< runs before the state changes; may be empty
};

/// A command that is a graph of states. For each event the agents of the current state decode it; when one of them
/// was modified, the first transition that holds fires, and the agent is shown afresh if its state lasts.
class ZUK_EXPORT ZUKStateCommand : public ZUKDialogAgent
{
    ZUK_CLASS(ZUKStateCommand, ZUKDialogAgent);

public:
    explicit ZUKStateCommand(const ZUKString& name, ZUKDlgEngBehavior behavior = 0,
                             ZUKCommandMode mode = ZUKCommandMode::Exclusive);

    /// Adds the states and transitions. Called once, when the command starts.
    virtual void BuildGraph() = 0;

    /// Null before any agent has been modified.
    ZUKDialogAgent* GetLastModifiedAgent() const { return _LastModified; }
    bool IsLastModifiedAgent(const ZUKCommand* agent) const { return agent && agent == _LastModified; }

    /// Has the editor take back all that the command did to the document, when the event is over.
    void ExecuteUndoAtEnd() { _UndoAtEnd = true; }

    /// Ends the command as an interruption does, if it still runs.
    void RequestDelayedDestruction() override;

    /// For the editor: builds the graph, calls `Activate` and enters the first state.
    void Start();
    /// For the editor: leaves the state, calls `Cancel` and gives the creator's reference to the cleaner.
    void Stop(ZUKStateCancelNotification::Type why);
    bool IsRunning() const { return _Current != nullptr; }
    bool IsUndoRequested() const { return _UndoAtEnd; }

protected:
    /// The first state added is the one where the command starts. It lives as long as the command.
    const ZUKDialogState* AddDialogState(std::initializer_list<ZUKDialogAgent*> agents);
    void AddTransition(ZUKDialogTransition transition) { _Transitions.push_back(std::move(transition)); }

    ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    friend class ZUKDialogAgent;

    void MarkModified(ZUKDialogAgent& agent);
    void FireTransition();
    void Enter(const ZUKDialogState& state);
    void Leave();

    std::deque<ZUKDialogState> _States;
    std::vector<ZUKDialogTransition> _Transitions;
    const ZUKDialogState* _Current = nullptr;
    ZUKDialogAgent* _LastModified = nullptr;
    bool _Modified = false; ///< during the event being handled
    bool _UndoAtEnd = false;
};
