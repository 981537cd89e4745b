#pragma once

#include <ZUKBaseUnknown.h>

class ZUKISktParameter;

enum class ZUKSktGripPointState : char
{
    Fixed = 0,
    Current = 1,
    Undefined = 2
};

/// The grip points of a shape: the points that the user fixes with a click, numbered from 1.
class ZUK_EXPORT ZUKIGripPointGeometry : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIGripPointGeometry, ZUKBaseUnknown);

public:
    virtual HRESULT GetGPNumber(int* count) = 0;
    /// Writes at most `max` grip point numbers. S_FALSE when there was room for more.
    virtual HRESULT GetGripPoints(int max, int* ids, int* count) = 0;
    /// 0 before the first activation.
    virtual HRESULT GetCurrentGP(int* gp) = 0;
    /// `modelPoint` may be null, else it gets a reference for the caller. S_FALSE for a grip point without a position;
    /// E_NOTIMPL from a shape that does not report its grip points.
    virtual HRESULT GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state) = 0;
    /// The parameters that the grip point drives, each with a reference for the caller, who clears the array first.
    /// S_FALSE for none.
    virtual HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) = 0;
    /// The degrees of freedom that placing the grip point fixes: 2 for a free point, 1 for one that only slides.
    virtual HRESULT GetGPLockedDOF(int gp, unsigned char* dof) = 0;
};
