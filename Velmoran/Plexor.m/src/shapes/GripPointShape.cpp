/*
 * Basic grip point handling for shapes: it stores the grip points, numbers them from 1 and answers
 * queries about them. `SetGripPointData` fills the current one. The parameters are built when
 * `Params` first finds the list empty, and again on the next request after `UnrefParams`.
 */
#include <detail/GripPointShape.h>

#include "Assertions.h"

#include <algorithm>
#include <numeric>

namespace plexor
{

HRESULT GripPointShape::Update(const double[2], ZUKListValZUKBaseUnknown_var*, ZUKListValZUKBaseUnknown_var*)
{
    return S_OK;
}

HRESULT GripPointShape::SetGripPointData(IUnknown** modelPoint, const double pos[2])
{
    // A current number below 1 means that none is current, and the data then goes to the last grip
    // point.
    GripPoint& current = _CurrentGP >= 1 ? Grip(_CurrentGP) : _GripPoints.back();
    return current.Fix(modelPoint ? *modelPoint : nullptr, pos);
}

HRESULT GripPointShape::Reset()
{
    // Overwrites the entries and keeps their number, so the numbering stays valid.
    std::fill(_GripPoints.begin(), _GripPoints.end(), GripPoint());
    return S_OK;
}

HRESULT GripPointShape::GetGPNumber(int* count)
{
    if (!count)
        return AssertOnPointer(NullArgumentMessage());

    *count = CountGripPoints();
    return S_OK;
}

HRESULT GripPointShape::GetGripPoints(int max, int* ids, int* count)
{
    if (!ids || !count)
        return AssertOnPointer(NullArgumentMessage());
    if (max < 1)
        return E_INVALIDARG;

    *count = std::min(max, CountGripPoints());
    // With three grip points, a `max` of 5 writes 1, 2, 3 and returns `S_FALSE` because there is
    // room left; a `max` of 2 writes 1, 2 and returns `S_OK`.
    std::iota(ids, ids + *count, 1);
    return max > *count ? S_FALSE : S_OK;
}

HRESULT GripPointShape::GetCurrentGP(int* gp)
{
    if (!gp)
        return E_INVALIDARG;

    *gp = _CurrentGP;
    return S_OK;
}

HRESULT GripPointShape::GetGPData(int, double[2], IUnknown**, ZUKSktGripPointState*)
{
    return E_NOTIMPL;
}

HRESULT GripPointShape::GetGPLockedDOF(int gp, unsigned char* dof)
{
    if (!dof)
        return AssertOnPointer(NullArgumentMessage());

    *dof = OnlySlides(gp) ? 1 : 2;
    return S_OK;
}

HRESULT GripPointShape::GetParams(ZUKIEnumSktParameter** out)
{
    return out ? Params().Enumerate(out) : AssertOnPointer(NullArgumentMessage());
}

HRESULT GripPointShape::UnrefParams()
{
    _ParamList.Clear();
    return S_OK;
}

ParameterList& GripPointShape::Params()
{
    if (_ParamList.IsEmpty())
        InitParams();
    return _ParamList;
}

} // namespace plexor
