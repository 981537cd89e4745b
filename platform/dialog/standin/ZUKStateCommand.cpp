/*
 * Runs a command as a graph of dialog states, each with its agents. Start builds the graph and
 * enters the first state; every notification then goes to the agents of the current state. If one
 * of them was marked modified, the first transition that holds runs its action and leads to the
 * next state, or ends the command when it has none.
 */
#include <ZUKStateCommand.h>

#include "dialog/standin/Editor.h"

#include <algorithm>

using namespace plexor;

ZUKStateCommand::ZUKStateCommand(const ZUKString& name, ZUKDlgEngBehavior behavior, ZUKCommandMode mode)
    : ZUKDialogAgent(name, behavior, mode)
{
}

void ZUKStateCommand::RequestDelayedDestruction()
{
    Stop(ZUKStateCancelNotification::Type::Interruption);
}

void ZUKStateCommand::Start()
{
    BuildGraph();
    if (_States.empty())
    {
        // A command without states has nothing to run and ends at once.
        RequestDelayedDestruction();
        return;
    }
    Activate(GetEditor(), ZUKNew<ZUKStateActivateNotification>());
    Enter(_States.front());
}

void ZUKStateCommand::Stop(ZUKStateCancelNotification::Type why)
{
    if (IsRunning())
    {
        Leave();
        // Once set, the undo mark stays, whatever the reason of a later stop.
        _UndoAtEnd = _UndoAtEnd || why == ZUKStateCancelNotification::Type::Undo;
        Cancel(GetEditor(), ZUKNew<ZUKStateCancelNotification>(why));
    }
    // The qualified call is needed: this class's own version calls Stop, and would recurse without
    // end.
    ZUKDialogAgent::RequestDelayedDestruction();
}

const ZUKDialogState* ZUKStateCommand::AddDialogState(std::initializer_list<ZUKDialogAgent*> agents)
{
    // Transitions and _Current refer to states by address, so a stored state must not move.
    ZUKDialogState& state = _States.emplace_back();
    for (ZUKDialogAgent* agent : agents)
    {
        state.agents.emplace_back(agent);
        // An agent that serves several states is wired the first time only; otherwise its
        // callbacks would be added twice.
        if (agent->GetFather() == this)
            continue;

        agent->SetFather(this);
        const auto mark = [this, agent](ZUKBaseUnknown*, ZUKNotification*) { MarkModified(*agent); };
        AddCallback(agent, ZUKAgentValuationNotif::ClassName(), mark);
        AddCallback(agent, ZUKAgentPrevaluationNotif::ClassName(), mark);
    }
    return &state;
}

ZUKNotifPropagationMode ZUKStateCommand::AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    if (const ZUKDialogState* state = _Current)
    {
        // All agents see the notification before any transition fires, so the state does not
        // change halfway through because of a mark.
        for (ZUKDialogAgent* agent : state->agents)
            agent->AnalyseNotification(sender, notification);
    }

    if (std::exchange(_Modified, false))
    {
        ZUKDialogAgent& agent = *_LastModified;
        FireTransition();
        auto* editor = ZUKSysDynamicCast<Editor>(GetEditor());
        // The transition may have left the agent's state, and then there is nothing to refresh.
        if (editor && agent.IsActivated())
            editor->RefreshAgent(agent);
    }
    return ZUKNotifPropagationMode::DontTransmitToFather;
}

void ZUKStateCommand::MarkModified(ZUKDialogAgent& agent)
{
    // When several agents change in one event, the last one is the one refreshed.
    _LastModified = &agent;
    _Modified = true;
}

void ZUKStateCommand::FireTransition()
{
    const auto holds = [this](const ZUKDialogTransition& transition)
    {
        // A missing condition or guard counts as true. Transitions are tried in the order they are
        // stored, so an earlier one hides later ones that hold too.
        return transition.from == _Current && (!transition.condition || transition.condition->Test()) &&
               (!transition.guard || transition.guard());
    };
    const auto fired = std::find_if(_Transitions.begin(), _Transitions.end(), holds);
    if (fired == _Transitions.end())
        return;

    const ZUKDialogState* next = fired->to;
    if (fired->action)
        fired->action();
    _Modified = false; // what the action did to an agent is part of this event

    // The action may have stopped the command itself. A transition back to the same state runs its
    // action but does not leave and enter again.
    if (!IsRunning() || next == _Current)
        return;
    if (!next)
    {
        Stop(ZUKStateCancelNotification::Type::End);
        return;
    }
    Leave();
    Enter(*next);
}

void ZUKStateCommand::Enter(const ZUKDialogState& state)
{
    _Current = &state;
    for (ZUKDialogAgent* agent : state.agents)
        agent->EnterState();
}

void ZUKStateCommand::Leave()
{
    // Needs a current state. It is cleared first, so the command is in no state while its agents
    // leave.
    for (ZUKDialogAgent* agent : std::exchange(_Current, nullptr)->agents)
        agent->LeaveState();
}
