/*
 * Lets an object show a representation handed to it ready-made. SetRep keeps it in a bag, and the
 * visu extension answers with a new bag around the same children.
 */
#include <ZUKModelForRep3D.h>

#include <ZUKExtIVisu.h>

void ZUKRepOwner::SetRep(ZUKGraphicOwner<ZUK3DRep> rep)
{
    _Keeper = ZUKNewGraphic<ZUK3DBagRep>();
    _Keeper->AddChild(std::move(rep));
}

ZUKGraphicOwner<ZUK3DBagRep> ZUKRepOwner::ShareRep() const
{
    // The display may destroy the bag it gets; the children live on in _Keeper. SetRep must have
    // come first, as it creates _Keeper.
    auto shared = ZUKNewGraphic<ZUK3DBagRep>();
    for (ZUKRep* rep : *_Keeper->GetChildren())
        shared->AddChild(*rep);
    return shared;
}

ZUK3DVisuHandle::ZUK3DVisuHandle(ZUKCommand* father, ZUKString name, ZUKGraphicOwner<ZUK3DRep> rep)
    : ZUKManipulator(father, std::move(name))
{
    SetRep(std::move(rep));
}

namespace plexor
{

class OwnedRepVisu : public ZUKExtIVisu
{
    ZUK_DATA_EXTENSION(OwnedRepVisu, ZUKExtIVisu, "ZUKModelForRep3D", "ZUK3DVisuHandle");

public:
    ZUKRep* BuildRep() override
    {
        // The extension serves two classes, so the second cast is tried when the first fails.
        const ZUKRepOwner* owner = ZUKSysDynamicCast<ZUKModelForRep3D>(GetImpl());
        if (!owner)
            owner = ZUKSysDynamicCast<ZUK3DVisuHandle>(GetImpl());
        // Ownership passes to the base class, which destroys the representation in its destructor.
        return owner->ShareRep().release();
    }
};

ZUK_IMPLEMENTS(OwnedRepVisu, ZUKI3DGeoVisu);

} // namespace plexor
