#pragma once

#include <ZUKCommand.h>
#include <ZUKDialogNotifications.h>

class ZUKDialog;
class ZUKFrmEditor;
class ZUKStateCommand;

using ZUKDlgEngBehavior = std::uint64_t;

/// Acquires one value for a state of a command. While its state lasts it is shown in the viewer and in the tools
/// palette, and the decoders of its `ZUKIDecoderManager` see every notification.
class ZUK_EXPORT ZUKDialogAgent : public ZUKCommand
{
    ZUK_CLASS(ZUKDialogAgent, ZUKCommand);

public:
    enum class ValuationMode
    {
        Prevaluation = 0,
        Valuation = 1
    };

    /// Takes the current editor. The behaviour word and the mode are only stored.
    explicit ZUKDialogAgent(ZUKString name, ZUKDlgEngBehavior behavior = 0,
                            ZUKCommandMode mode = ZUKCommandMode::Undefined);

    /// Null when there was none, or once it is gone.
    ZUKFrmEditor* GetEditor() const;
    /// The command whose graph holds the agent, or null.
    ZUKCommand* GetCallingCommand() const { return GetFather(); }
    bool IsActivated() const { return _Activated; }

    ZUKDlgEngBehavior GetBehavior() const { return _Behavior; }
    void SetBehavior(ZUKDlgEngBehavior behavior) { _Behavior = behavior; }

    /// Tells the command that the agent has a value, which is its output unless it is `provisional`.
    void Accept(ZUKNotification* notification, int provisional, ValuationMode mode = ValuationMode::Valuation);
    /// Tells the command that the agent changed. Transitions are tried when the event has been decoded.
    void OnModify();
    bool IsOutputSet() const { return _OutputSet; }
    /// Forgets the value, to acquire another. The engine never calls it unasked.
    virtual void InitializeAcquisition();

    /// The key of the agent's texts; its name unless set.
    const ZUKString& GetResourceID() const { return _ResourceID.empty() ? GetName() : _ResourceID; }
    void SetResourceID(ZUKString id) { _ResourceID = std::move(id); }
    /// Where texts are looked for: level 0, then the next level for as long as `IsOtherResourceFile` holds.
    virtual ZUKString GetResourceFilename(int level);
    virtual ZUKString GetResourceClass(int level);
    virtual int IsOtherResourceFile(int level);
    /// Gives a widget of the agent's panel its title and help, from the resources of the command or else its own.
    void AddPanelForNLS(ZUKDialog* dialog);

protected:
    /// Hands a notification to the decoders.
    ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    friend class ZUKStateCommand;

    void EnterState();
    void LeaveState();

    ZUKWeakHandle<ZUKFrmEditor> _Editor;
    ZUKDlgEngBehavior _Behavior;
    ZUKString _ResourceID;
    bool _Activated = false;
    bool _OutputSet = false;
};

using ZUKListPtrZUKDialogAgent = ZUKRawCollPV<ZUKDialogAgent>;
