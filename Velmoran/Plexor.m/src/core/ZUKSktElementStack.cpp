/*
 * Keeps a stack of paths, each holding a reference element found by _ReferenceIID, and drops paths
 * when such an element dies. AddElementInStack is the way in; it subscribes to the element's end,
 * through its life observers or else its delete event. The subscription is shared by the paths to
 * one element and ends when the last of them is removed.
 */
#include <ZUKSktElementStack.h>

#include <ZUKISktLifeObservable.h>
#include <ZUKISktLifeObserver.h>
#include <ZUKISpecEvents.h>
#include <ZUKLog.h>

int ZUKSktElementStack::AddElementInStack(ZUKPathElement* path, int capacity)
{
    ZUKBaseUnknown* const element = path ? path->FindElement(_ReferenceIID) : nullptr;
    if (!element)
        return Refused;
    if (IsMember(path))
        return AlreadyStacked;

    // A capacity of zero or less means no limit. With capacity 3 and three paths, the path at
    // index 0, the oldest, makes room for the new one.
    if (capacity > 0 && GetSize() == capacity)
        RemoveElement((*this)[0]);

    // Asked after the eviction, which may have ended the element's subscription, and before the
    // addition, after which the answer would be true in any case.
    const bool watched = IsWatched(element);
    if (ZUKSO::AddElement(path) != S_OK)
        return Refused;
    if (!watched)
        AddCB(element);
    return Added;
}

// Closed to callers because a path added this way would get no subscription; AddElementInStack
// calls the base class directly.
HRESULT ZUKSktElementStack::AddElement(IUnknown*)
{
    ZUKSysLogAbend(
        "Call to ZUKSktElementStack::AddElement forbidden : use ZUKSktElementStack::AddElementInStatck instead.");
    return E_FAIL;
}

HRESULT ZUKSktElementStack::RemoveElement(IUnknown* element)
{
    const auto* const path = ZUKSysDynamicCast<ZUKPathElement>(element);
    // Fetched before the removal, which may release the path and with it the element.
    const ZUKBaseUnknown_var reference = path ? path->FindElement(_ReferenceIID) : nullptr;
    const HRESULT result = ZUKSO::RemoveElement(element);
    if (reference && !IsWatched(reference))
        RemoveCB(reference);
    return result;
}

void ZUKSktElementStack::Empty()
{
    for (int index = 0; index < GetSize(); ++index)
        RemoveCB(GetPath(index)->FindElement(_ReferenceIID));
    ZUKSO::Empty();
}

void ZUKSktElementStack::RemoveOneLeafElement(ZUKBaseUnknown* element)
{
    const ZUKBaseUnknown_var dying = element; // the paths may hold the last references
    // Backwards, as each removal shifts the later paths.
    for (int index = GetSize() - 1; index >= 0; --index)
    {
        if (ZUKPathElement* const path = GetPath(index); path->FindElement(element))
            RemoveElement(path);
    }
}

/// Several paths may lead to one element; they share its subscription.
bool ZUKSktElementStack::IsWatched(const ZUKBaseUnknown* element) const
{
    for (int index = 0; index < GetSize(); ++index)
    {
        if (GetPath(index)->FindElement(_ReferenceIID) == element)
            return true;
    }
    return false;
}

void ZUKSktElementStack::AddCB(ZUKBaseUnknown* element)
{
    // Life observers take precedence over the delete event. RemoveCB tests in the same order, so
    // that it undoes the kind of subscription made here.
    if (const auto observable = ZUKQuery<ZUKISktLifeObservable>(element))
        observable->AddObserver(ZUKQuery<ZUKISktLifeObserver>(this));
    else if (const auto events = ZUKQuery<ZUKISpecEvents>(element))
        AddCallback(element, events->GetDeleteEvent(),
                    [this](ZUKBaseUnknown* publisher, ZUKNotification*) { HandleOnDeleteEvent(publisher); });
}

void ZUKSktElementStack::RemoveCB(ZUKBaseUnknown* element)
{
    if (const auto observable = ZUKQuery<ZUKISktLifeObservable>(element))
        observable->RemoveObserver(ZUKQuery<ZUKISktLifeObserver>(this));
    else if (const auto events = ZUKQuery<ZUKISpecEvents>(element))
        RemoveCallbacksOn(element, events->GetDeleteEvent());
}

void ZUKSktElementStack::HandleOnDeleteEvent(ZUKBaseUnknown* publisher)
{
    if (publisher)
        RemoveOneLeafElement(publisher);
}
