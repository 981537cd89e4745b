#pragma once

#include <ZUKList.h>

/// The life of a shape that is drawn click by click: its grip points are activated and fixed in turn, then it is
/// committed.
class ZUK_EXPORT ZUKISktSmartGeometry : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktSmartGeometry, ZUKBaseUnknown);

public:
    /// Makes the grip point current and offers its accesses. E_FAIL for a number that the shape does not have.
    virtual HRESULT ActivateGripPoint(int gp) = 0;

    /// The pending geometry follows the pointer. A shape that builds its model curve live lists what it made in
    /// `created` and what it changed in `modified`; either may be null. The lists count only after S_OK.
    virtual HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                           ZUKListValZUKBaseUnknown_var* modified) = 0;

    /// Fixes the current grip point on `*modelPoint` when that is a point, else at `pos`. A shape that binds the point
    /// in place of another swaps the caller's reference for one on the former point, and answers S_FALSE.
    virtual HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) = 0;

    /// Creates the shape in the active sketch, and appends what it made to `created` when that is given.
    virtual HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) = 0;

    /// Forgets the grip points and the model curve. Options and parameters stay.
    virtual HRESULT Reset() = 0;
};
