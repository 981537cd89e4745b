/// Objects that exist to show a ready-made representation in an interactive set.
#pragma once

#include <ZUKBagRep.h>
#include <ZUKManipulator.h>

/// Owns a representation, which outlives being shown and hidden.
class ZUK_EXPORT ZUKRepOwner
{
public:
    /// Takes effect when the object is next added to a set, or updated there.
    void SetRep(ZUKGraphicOwner<ZUK3DRep> rep);

    /// A new node over the owned one, for a display to keep and destroy.
    ZUKGraphicOwner<ZUK3DBagRep> ShareRep() const;

private:
    ZUKGraphicOwner<ZUK3DBagRep> _Keeper = ZUKNewGraphic<ZUK3DBagRep>();
};

class ZUK_EXPORT ZUKModelForRep3D : public virtual ZUKBaseUnknown, public ZUKRepOwner
{
    ZUK_CLASS(ZUKModelForRep3D, ZUKBaseUnknown);
};

/// A manipulator that looks like its representation, and notifies its father.
class ZUK_EXPORT ZUK3DVisuHandle : public ZUKManipulator, public ZUKRepOwner
{
    ZUK_CLASS(ZUK3DVisuHandle, ZUKManipulator);

public:
    ZUK3DVisuHandle(ZUKCommand* father, ZUKString name, ZUKGraphicOwner<ZUK3DRep> rep);
};
