/*
 * Acquires paths from what the user points at. A notification is decoded into the current path; a
 * mere preselection shows it in the editor's PSO, while an activation stores it, shows it in the
 * HSO and accepts it. Stored paths can be undone and redone, with the undone ones waiting on a
 * stack.
 */
#include <ZUKPathElementAgent.h>

#include <ZUKFrmEditor.h>
#include <ZUKViewerEvent.h>

ZUKPathElementAgent::ZUKPathElementAgent(const ZUKString& name, const char* typeName, ZUKDlgEngBehavior behavior)
    : ZUKDialogAgent(name, behavior), _TypeName(typeName ? typeName : "")
{
}

void ZUKPathElementAgent::InitializeAcquisition()
{
    // Both removals must precede ResetValue: RemoveFromHSO walks the stored paths to know what to
    // take out, and would find none once they are emptied.
    RemoveFromPSO();
    RemoveFromHSO();
    InitializeValue();
    ResetValue();
    _Value = nullptr;
    _State = ValuationState::Invalid;
    ZUKDialogAgent::InitializeAcquisition();
}

void* ZUKPathElementAgent::UndoValue()
{
    ZUKPathElement* last = _Stored->GetPath(_Stored->GetSize() - 1);
    if (!last)
        return nullptr;

    // Put aside before it leaves the store, so that RedoValue can bring it back; the last undone
    // is the first redone.
    _Undone.emplace_back(last);
    _Stored->RemoveElement(last);
    // The path stored before it becomes the current value again.
    _Path = _Stored->GetPath(_Stored->GetSize() - 1);
    return _Value = _Path;
}

void* ZUKPathElementAgent::RedoValue()
{
    if (_Undone.empty())
        return nullptr;

    _Path = _Undone.back();
    _Undone.pop_back();
    _Stored->AddElement(_Path);
    return _Value = _Path;
}

void ZUKPathElementAgent::ResetValue()
{
    _Stored->Empty();
    _Undone.clear();
}

void* ZUKPathElementAgent::DecodeNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    _Path = sender ? sender->SendObject<ZUKPathElement>(notification) : nullptr;
    // A path without an element of the wanted type is dropped, as if nothing had been hit.
    if (_Path && !FindWantedElement(*_Path))
        ReleasePath();
    return _Path;
}

void ZUKPathElementAgent::InitializeValue()
{
    ReleasePath();
}

void ZUKPathElementAgent::StoreValue()
{
    // A new value ends the chance to redo older ones.
    _Undone.clear();
    _Stored->AddElement(_Path);
}

void ZUKPathElementAgent::PutIntoPSO()
{
    _Preselected = _Path;
    if (ZUKFrmEditor* editor = GetEditor())
        editor->GetPSO()->AddElement(_Preselected);
}

int ZUKPathElementAgent::UpdatePSO()
{
    // Two paths are compared by content, since each notification may bring a new object for the
    // same place. If either is null the pointers are compared, so two nulls count as unchanged.
    // The result is 1 when the PSO was left alone and 0 when it was updated.
    if (_Path && _Preselected ? *_Path == *_Preselected : _Path == _Preselected)
        return 1;

    RemoveFromPSO();
    PutIntoPSO();
    return 0;
}

void ZUKPathElementAgent::RemoveFromPSO()
{
    if (ZUKFrmEditor* editor = GetEditor())
        editor->GetPSO()->RemoveElement(_Preselected);
    _Preselected.Reset();
}

void ZUKPathElementAgent::PutIntoHSO()
{
    if (ZUKFrmEditor* editor = GetEditor())
        editor->GetHSO()->AddElement(_Path);
}

void ZUKPathElementAgent::RemoveFromHSO()
{
    ZUKFrmEditor* editor = GetEditor();
    for (int index = 0; editor && index < _Stored->GetSize(); ++index)
        editor->GetHSO()->RemoveElement((*_Stored)[index]);
}

ZUKPathElement* ZUKPathElementAgent::GetValue()
{
    return _Path;
}

ZUKSO* ZUKPathElementAgent::GetListOfValues()
{
    return _Stored;
}

ZUKBaseUnknown* ZUKPathElementAgent::GetElementValue()
{
    return _Path ? FindWantedElement(*_Path) : nullptr;
}

const char* ZUKPathElementAgent::GetValueType()
{
    // Null tells the caller that any type is accepted.
    return _TypeName.empty() ? nullptr : _TypeName.c_str();
}

ZUKNotifPropagationMode ZUKPathElementAgent::AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    if (!ZUKSysDynamicCast<ZUKVueNotification>(notification))
        return ZUKNotifPropagationMode::TransmitToFather;

    _Value = DecodeNotification(sender, notification);
    if (!_Value || !ZUKSysDynamicCast<ZUKActivate>(notification))
    {
        _State = _Value ? ValuationState::PreSelected : ValuationState::Invalid;
        // Over a point that is no path, a subclass declines the update: the preselection must go all the same.
        if (_Path)
            UpdatePSO();
        else
            ZUKPathElementAgent::RemoveFromPSO();
        return ZUKNotifPropagationMode::DontTransmitToFather;
    }

    _State = ValuationState::Selected;
    // The qualified call skips overrides, so the preselection goes even where a subclass changes
    // how it is removed.
    ZUKPathElementAgent::RemoveFromPSO();
    StoreValue();
    PutIntoHSO();
    _State = ValuationState::Valid;
    // Comes last, when the path is stored and the state is already Valid.
    Accept(notification, 0);
    return ZUKNotifPropagationMode::DontTransmitToFather;
}

ZUKBaseUnknown* ZUKPathElementAgent::FindWantedElement(const ZUKPathElement& path) const
{
    // Searches from the end, so the deepest match wins: in a path of three elements, index 2 is
    // tried first. Without a type name that last element is taken at once.
    for (int index = path.GetSize() - 1; index >= 0; --index)
    {
        if (_TypeName.empty() || path[index]->IsAKindOf(_TypeName))
            return path[index];
    }
    return nullptr;
}
