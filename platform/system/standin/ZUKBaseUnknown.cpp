/*
 * Runs the life of a component and its extensions, and answers interface queries on them. An
 * extension points to its component through _Component and hangs in the component's _NextExtension
 * chain, so a query on either starts from the component. FindInterface picks a dictionary entry
 * and calls its creator; GetExtension finds or makes the one extension of a kind. Death marks the
 * component, expires its weak handles, deletes the extensions and then the component itself.
 */
#include <ZUKBaseUnknown.h>

#include "system/standin/Dictionary.h"
#include "system/standin/System.h"

#include <ZUKCleaner.h>
#include <ZUKEventSubscriber.h>
#include <ZUKWeakHandle.h>

using namespace plexor;

namespace
{

/// An extension whose constructor is running. That constructor may query the component, even for the extension's
/// own interfaces, so these form a stack.
struct PendingExtension
{
    ZUKBaseUnknown* component;
    const ZUKMetaClass* kind;
    PendingExtension* outer;
    ZUKBaseUnknown* object = nullptr;
};

PendingExtension* pendingExtension = nullptr;
std::size_t liveObjects = 0;

} // namespace

namespace plexor
{

// What few components need, made on first demand and kept on the component, even when an extension
// asks.
struct ComponentTies
{
    static ComponentTies& Of(const ZUKBaseUnknown& object)
    {
        ZUKBaseUnknown& component = *object._Component;
        if (!component._Ties)
        {
            component._Ties = new ComponentTies;
            // Ties first made during destruction get no life, so a weak handle taken then is
            // expired from the start.
            if (!component._Dying)
                component._Ties->life = std::make_shared<char>();
        }
        return *component._Ties;
    }

    std::shared_ptr<const void> life;
    ZUKCallbackManager callbacks;
};

std::weak_ptr<const void> WatchLife(const ZUKBaseUnknown& object)
{
    return ComponentTies::Of(object).life;
}

std::size_t CountLiveObjects()
{
    return liveObjects;
}

} // namespace plexor

ZUKBaseUnknown::ZUKBaseUnknown()
{
    ++liveObjects;
    // As the virtual base, this is the first part of an extension to be built.
    if (pendingExtension && !pendingExtension->object)
    {
        // Filling `object` ends the claim: a component that the extension's constructor creates
        // later stays a component of its own.
        pendingExtension->object = this;
        _Component = pendingExtension->component;
        _Type = pendingExtension->kind;
    }
}

ZUKBaseUnknown::~ZUKBaseUnknown()
{
    if (_Component == this)
        DestroyExtensions(); // of a component that was never released: a local or a member
    // The callbacks last until here, so that extensions can still cancel subscriptions while they
    // die.
    delete _Ties;
    --liveObjects;
}

void ZUKBaseUnknown::Dispose()
{
    _Count = 1; // destructors may take and drop references
    // Done before `delete this`, while the object still has its full class. The destructor calls
    // it again and finds an empty chain.
    DestroyExtensions();
    delete this;
}

void ZUKBaseUnknown::DestroyExtensions()
{
    // Set first, so that a dying extension cannot cause a new one to be made.
    _Dying = true;
    if (_Ties)
        _Ties->life.reset();
    while (ZUKBaseUnknown* extension = _NextExtension)
    {
        // Unlinked before deletion, so that a search from its destructor does not find it.
        _NextExtension = extension->_NextExtension;
        delete extension;
    }
}

void ZUKBaseUnknown::RequestDelayedDestruction()
{
    // The exchange lets only the first request through, so a component is queued once.
    if (!_Component->_Dying && !std::exchange(_Component->_DestructionRequested, true))
        ZUKCleaner::DeleteOnTransactionEnd(ZUKBaseUnknown_var::Adopt(_Component));
}

HRESULT ZUKBaseUnknown::QueryInterface(const IID& iid, ZUKBaseUnknown** out) const
{
    if (!out)
        return E_INVALIDARG;
    // The base interface needs no entry and is refused once the component is dying. For others the
    // creator must yield a pointer, though `out` receives the component and not that pointer.
    const bool answers = iid == ClassId() ? !_Component->_Dying : FindInterface(iid, iid) != nullptr;
    ZUKHandOver(out, answers ? _Component : nullptr);
    return answers ? S_OK : E_NOINTERFACE;
}

void* ZUKBaseUnknown::FindInterface(const IID& iid, const IID& as) const
{
    ZUKBaseUnknown& component = *_Component;
    const ZUKFillDictionary* entry = Dictionary::Find(component.GetMetaObject(), iid);
    // The component's own class has precedence; its late type is asked only when that has no
    // entry.
    if (!entry && component._Type)
        entry = Dictionary::Find(*component._Type, iid);
    if (!entry || (entry->precondition && !entry->precondition(&component)))
        return nullptr;

    void* const interface = entry->creator(component);
    return as == iid ? interface : Dictionary::Upcast(interface, entry->interface, as);
}

ZUKBaseUnknown* ZUKBaseUnknown::GetExtension(const ZUKMetaClass& kind, ZUKBaseUnknown* (*create)())
{
    ZUKBaseUnknown& component = *_Component;
    for (ZUKBaseUnknown* extension = component._NextExtension; extension; extension = extension->_NextExtension)
    {
        if (extension->_Type == &kind)
            return extension;
    }
    // An extension under construction is not in the chain yet. Without this search, a query from
    // its constructor would create a second one, and so on without end.
    for (const PendingExtension* pending = pendingExtension; pending; pending = pending->outer)
    {
        if (pending->component == &component && pending->kind == &kind)
            return pending->object;
    }
    // Existing extensions are still found above, but a dying component gets no new ones.
    if (component._Dying)
        return nullptr;

    PendingExtension pending{&component, &kind, pendingExtension};
    pendingExtension = &pending;
    ZUKBaseUnknown* const extension = create();
    pendingExtension = pending.outer;

    // Linked only now, so that it dies before the extensions that its constructor asked for.
    extension->_NextExtension = std::exchange(component._NextExtension, extension);
    return extension;
}

bool ZUKBaseUnknown::IsAKindOf(std::string_view name) const
{
    return GetMetaObject().IsAKindOf(name) || (GetLateType() && GetLateType()->IsAKindOf(name));
}

ZUKCallbackManager* ZUKBaseUnknown::GetCallbackManager()
{
    return &ComponentTies::Of(*this).callbacks;
}
