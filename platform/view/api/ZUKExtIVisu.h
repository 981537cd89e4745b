#pragma once

#include <ZUKIVisu.h>

/// Base of the display extensions: keeps the representation last built. A subclass supplies BuildRep, and registers the
/// 2D or the 3D interface.
class ZUK_EXPORT ZUKExtIVisu : public ZUKI2DGeoVisu, public ZUKI3DGeoVisu
{
    ZUK_CLASS(ZUKExtIVisu, ZUKBaseUnknown);

public:
    ZUKExtIVisu() = default;
    ZUKExtIVisu(const ZUKExtIVisu&) = delete;
    ZUKExtIVisu& operator=(const ZUKExtIVisu&) = delete;
    /// Destroys the representation that it still holds.
    ~ZUKExtIVisu() override;

    ZUKRep* GetRep() override;
    ZUKRep* GiveRep() override { return _Rep; }
    void UnreferenceRep() override;
    /// Ignores every event.
    void ModifyRep(const ZUKNotification& notification) override;

private:
    ZUKRep* _Rep = nullptr; ///< cleared by the representation if somebody destroys it
};
