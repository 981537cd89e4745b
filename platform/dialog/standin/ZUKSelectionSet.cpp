/*
 * Wraps a set of selected elements and announces its changes. Real changes are remembered in a
 * flag, and the next notifying call or EndBatch sends one event for all of them.
 */
#include <ZUKSelectionSet.h>

void ZUKSelectionSet::AddElement(IUnknown* element, bool notify)
{
    Changed(_Content.AddElement(element) == S_OK, notify);
}

void ZUKSelectionSet::RemoveElement(IUnknown* element, bool notify)
{
    Changed(_Content.RemoveElement(element) == S_OK, notify);
}

void ZUKSelectionSet::AddSO(const ZUKSO& elements)
{
    // Adding silently makes the whole list cost one event at most.
    for (int index = 0; index < elements.GetSize(); ++index)
        AddElement(elements[index], false);
    EndBatch();
}

void ZUKSelectionSet::Empty(bool notify)
{
    const bool hadMembers = _Content.GetSize() > 0;
    _Content.Empty();
    Changed(hadMembers, notify);
}

void ZUKSelectionSet::EndBatch()
{
    // The flag is cleared before the dispatch, so a change made by a callback is announced too.
    if (std::exchange(_Unpublished, false))
        GetCallbackManager()->DispatchCallbacks(SET_MODIFIED(), nullptr, this);
}

void ZUKSelectionSet::Changed(bool changed, bool notify)
{
    _Unpublished = _Unpublished || changed;
    if (notify)
        EndBatch();
}
