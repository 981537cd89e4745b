/// The interfaces through which an object is displayed.
#pragma once

#include <ZUKBaseUnknown.h>

class ZUKNotification;
class ZUKRep;

class ZUK_EXPORT ZUKIVisu : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIVisu, ZUKBaseUnknown);

public:
    /// A new representation, which the caller owns, or null when there is nothing to show.
    virtual ZUKRep* BuildRep() = 0;
    /// The representation that the object holds, built if there is none. May be null.
    virtual ZUKRep* GetRep() = 0;
    /// The representation that the object holds, or null; builds nothing.
    virtual ZUKRep* GiveRep() = 0;
    /// Only forgets the representation: whoever took it owns it from now on.
    virtual void UnreferenceRep() = 0;
    /// Tells the display of a model event of its object.
    virtual void ModifyRep(const ZUKNotification& notification) = 0;
};

/// The representation is a ZUK2DRep.
class ZUK_EXPORT ZUKI2DGeoVisu : public virtual ZUKIVisu
{
    ZUK_INTERFACE(ZUKI2DGeoVisu, ZUKIVisu);
};

/// The representation is a ZUK3DRep.
class ZUK_EXPORT ZUKI3DGeoVisu : public virtual ZUKIVisu
{
    ZUK_INTERFACE(ZUKI3DGeoVisu, ZUKIVisu);
};
