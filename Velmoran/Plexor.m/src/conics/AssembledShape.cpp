/*
 * Tracks which grip point is current and stores what each click fixes, without creating any curve
 * itself. ActivateGripPoint has to come first, since SetGripPointData writes to the current grip
 * point and ReportGripPoint derives its state from that number.
 */
#include <detail/AssembledShape.h>

namespace plexor
{

AssembledShape::AssembledShape(int gripPoints) : GripPointShape(gripPoints)
{
    _Accesses = {1};
}

HRESULT AssembledShape::ActivateGripPoint(int gp)
{
    if (gp < 1 || gp > CountGripPoints())
        return E_FAIL;
    // The number is already switched when PrepareGripPoint runs, so an override can read
    // _CurrentGP there.
    if (std::exchange(_CurrentGP, gp) == gp)
        return S_FALSE;

    PrepareGripPoint();
    return S_OK;
}

HRESULT AssembledShape::SetGripPointData(IUnknown** modelPoint, const double pos[2])
{
    if (_CurrentGP < 1)
        return S_OK;
    return Grip(_CurrentGP).Fix(ZUKQuery<QVDPoint2D>(modelPoint ? *modelPoint : nullptr), pos);
}

HRESULT AssembledShape::Reset()
{
    _CurrentGP = 0;
    return GripPointShape::Reset();
}

HRESULT AssembledShape::GetGPNumber(int* count)
{
    return count ? GripPointShape::GetGPNumber(count) : E_INVALIDARG;
}

HRESULT AssembledShape::ReportGripPoint(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState& state) const
{
    const GripPoint& grip = Grip(gp);
    if (modelPoint && gp == 3) // callers need not clear the output for this one
        *modelPoint = nullptr;
    if (!grip.pos)
    {
        state = ZUKSktGripPointState::Undefined;
        return S_FALSE;
    }

    Store(pos, *grip.pos);
    state = gp == _CurrentGP ? ZUKSktGripPointState::Current : ZUKSktGripPointState::Fixed;
    // A fixed position without a model point therefore gives S_FALSE, although pos and state are
    // filled.
    return grip.point && modelPoint ? grip.point->QueryInterface(QVDPoint2D::ClassId(), modelPoint) : S_FALSE;
}

} // namespace plexor
