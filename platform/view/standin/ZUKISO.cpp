/*
 * Holds the objects on display, has a representation built for each as it is added, and draws them
 * in the order of adding. Members are known by their implementation object, so one object reached
 * through different interfaces counts once. Adding a member again does nothing, and neither does
 * updating or removing a stranger.
 */
#include <ZUKISO.h>

#include <ZUKIVisu.h>
#include <ZUKRender.h>
#include <ZUKRep.h>

#include <algorithm>

namespace
{

void Build(ZUKBaseUnknown* object)
{
    if (const auto visu = ZUKQuery<ZUKI3DGeoVisu>(object))
        visu->GetRep();
}

void Drop(ZUKBaseUnknown* object)
{
    if (const auto visu = ZUKQuery<ZUKI3DGeoVisu>(object))
    {
        // Taken before UnreferenceRep clears the pointer, and let go at the end of the scope, when
        // the visu no longer refers to it.
        const ZUKGraphicOwner<ZUKRep> rep(visu->GiveRep());
        visu->UnreferenceRep();
    }
}

} // namespace

ZUKISO::~ZUKISO()
{
    // Goes through RemoveElement, so that the representation of each member is dropped too and not
    // just the reference.
    while (!_Members.empty())
        RemoveElement(_Members.back());
}

void ZUKISO::AddElement(ZUKBaseUnknown* object)
{
    if (!object || IsMember(object))
        return;
    _Members.emplace_back(object->GetImpl());
    Build(object);
}

void ZUKISO::UpdateElement(ZUKBaseUnknown* object)
{
    if (!IsMember(object))
        return;
    Drop(object);
    Build(object);
}

void ZUKISO::RemoveElement(ZUKBaseUnknown* object)
{
    if (!IsMember(object))
        return;
    // Keeps the object alive through the erase, which may give up the last other reference, so
    // that Drop can still use it.
    const ZUKBaseUnknown_var member = object->GetImpl();
    std::erase(_Members, member);
    Drop(member);
}

bool ZUKISO::IsMember(const ZUKBaseUnknown* object) const
{
    return object && std::find(_Members.begin(), _Members.end(), object->GetImpl()) != _Members.end();
}

void ZUKISO::Draw(ZUKRender& render) const
{
    for (const ZUKBaseUnknown_var& member : _Members)
    {
        const auto visu = ZUKQuery<ZUKI3DGeoVisu>(member);
        if (ZUKRep* rep = visu ? visu->GiveRep() : nullptr)
            render.Draw(*rep);
    }
}
