/*
 * Gives the elements of a sketch their shared behaviour: display switches, a default name, life
 * observers and the link to the owner. The setters here report real changes to the owner's
 * listeners through NotifyModified, which does nothing for an element without an owner. When the
 * link is cut, Orphan clears it and then tells the observers.
 */
#include "sketch/standin/SketchElement.h"

#include "sketch/standin/Sketch.h"

#include <ZUKISktLifeObserver.h>

#include <algorithm>

using namespace plexor;

namespace
{

int BelongsToSketch(IUnknown* element)
{
    const auto* geometry = ZUKSysDynamicCast<SketchGeometry>(element);
    return !geometry || !geometry->IsTransient();
}

} // namespace

ZUK_IMPLEMENTS_IF(SketchElement, ZUKISketchElement, BelongsToSketch);
ZUK_IMPLEMENTS(SketchElement, ZUKISpecObject);
ZUK_IMPLEMENTS(SketchElement, ZUKISktLifeObservable);
ZUK_IMPLEMENTS(SketchElement, ZUKIAlias);

void SketchElement::SetPickable(bool pickable)
{
    if (std::exchange(_Pickable, pickable) != pickable)
        NotifyModified();
}

void SketchElement::SetShown(bool shown)
{
    if (std::exchange(_Shown, shown) != shown)
        NotifyModified();
}

HRESULT SketchElement::GetSketch(const IID& iid, IUnknown** sketch)
{
    return ZUKQueryInterface(_Owner, iid, sketch);
}

ZUKISpecObject_var SketchElement::GetFather()
{
    return _Owner;
}

ZUKBaseUnknown_var SketchElement::GetFeatContainer()
{
    return _Owner ? _Owner->GetFeatContainer() : nullptr;
}

HRESULT SketchElement::AddObserver(ZUKISktLifeObserver* observer)
{
    if (!observer)
        return E_INVALIDARG;
    if (std::find(_Observers.begin(), _Observers.end(), observer) == _Observers.end())
        _Observers.push_back(observer);
    return S_OK;
}

HRESULT SketchElement::RemoveObserver(ZUKISktLifeObserver* observer)
{
    // AddObserver keeps the list free of duplicates, so at most one entry goes; S_FALSE tells that
    // there was none.
    return std::erase(_Observers, observer) > 0 ? S_OK : S_FALSE;
}

ZUKString SketchElement::GetAlias()
{
    if (!_Name.empty())
        return _Name;
    // An unnamed element whose late type reports X and whose serial is 7 gets the alias X.7.
    return ZUKString(GetLateType()->IsA()) + '.' + std::to_string(_Serial);
}

void SketchElement::NotifyModified()
{
    if (_Owner)
        _Owner->Notify(&SketchListener::OnModified, *this);
}

bool SketchElement::IsFirstChangeInCommand()
{
    const std::uint64_t command = _Owner ? _Owner->GetJournal().GetCommand() : 0;
    // Command 0 never counts. Otherwise the exchange stores the number, so a second call within
    // command 5 finds 5 and gives false.
    return command != 0 && std::exchange(_JournaledCommand, command) != command;
}

void SketchElement::Orphan()
{
    // Cleared before the observers run, so that GetOwner already shows them an orphan.
    _Owner = nullptr;
    while (!_Observers.empty())
    {
        // Taken off the list first, because an observer may remove itself or another.
        ZUKISktLifeObserver* const observer = _Observers.back();
        _Observers.pop_back();
        observer->OnObjectDestruction(this, 0);
    }
}
