#pragma once

#include <ZUKDialogAgent.h>
#include <ZUKSO.h>

/// An agent whose value is the path of a picked element. A move decodes a value and preselects it; a click stores
/// it, highlights it and accepts the agent.
class ZUK_EXPORT ZUKPathElementAgent : public ZUKDialogAgent
{
    ZUK_CLASS(ZUKPathElementAgent, ZUKDialogAgent);

public:
    enum class ValuationState
    {
        Invalid = 0,
        PreSelected = 1, ///< a move has decoded a value
        Selected = 2,    ///< a click has, and it is being stored
        Valid = 3
    };

    /// Behaviour bits of an agent that gathers several paths.
    static constexpr ZUKDlgEngBehavior MultiAcquisition = 0x40000;
    static constexpr ZUKDlgEngBehavior MultiAcquisitionWithControl = 0x80000;

    /// Only paths that hold an element of the named class or late type are taken; with null, all are.
    ZUKPathElementAgent(const ZUKString& name, const char* typeName, ZUKDlgEngBehavior behavior = 0);

    ValuationState GetValuationState() const { return _State; }
    /// Empties the highlight, then `InitializeValue` and `ResetValue`.
    void InitializeAcquisition() override;

    /// Step back and forth through the stored values; null when there is none to come to.
    virtual void* UndoValue();
    virtual void* RedoValue();
    /// Forgets the stored values.
    virtual void ResetValue();
    /// The value that the notification gives, or null. Here: the picked path, which the agent then holds.
    virtual void* DecodeNotification(ZUKCommand* sender, ZUKNotification* notification);
    /// Forgets the decoded value.
    virtual void InitializeValue();
    /// Adds the decoded path to the stored ones, in place of any that were undone.
    virtual void StoreValue();

    /// Show the decoded path in the editor's preselection and highlight sets.
    virtual void PutIntoPSO();
    /// 1 when the preselection was left as it is, 0 when it now holds the decoded path instead.
    virtual int UpdatePSO();
    virtual void RemoveFromPSO();
    virtual void PutIntoHSO();
    virtual void RemoveFromHSO();

    /// The decoded path, the stored paths, the path's element of the wanted type, and that type's name. Each may be
    /// null; no reference is added.
    virtual ZUKPathElement* GetValue();
    virtual ZUKSO* GetListOfValues();
    virtual ZUKBaseUnknown* GetElementValue();
    virtual const char* GetValueType();

protected:
    /// What `DecodeNotification` answered last.
    const void* GetCurrentValue() const { return _Value; }
    /// Lets go of the decoded path.
    void ReleasePath() { _Path.Reset(); }

    ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    ZUKBaseUnknown* FindWantedElement(const ZUKPathElement& path) const;

    ZUKString _TypeName;
    ValuationState _State = ValuationState::Invalid;
    void* _Value = nullptr;
    ZUKHandle<ZUKPathElement> _Path;
    ZUKHandle<ZUKPathElement> _Preselected;
    ZUKHandle<ZUKSO> _Stored = ZUKNew<ZUKSO>();
    std::vector<ZUKHandle<ZUKPathElement>> _Undone;
};
