/*
 * Reads and moves a sketch point: MoveTo passes a real change to Rearrangement, while Assign
 * stores the position, journals the old one and notifies.
 */
#include "sketch/standin/SketchPoint.h"

#include "sketch/standin/Rearrangement.h"
#include "sketch/standin/Sketch.h"

using namespace plexor;

ZUK_IMPLEMENTS(SketchPoint, QVDPoint2D);
ZUK_IMPLEMENTS(SketchPoint, ZUKI2DPoint);

bool SketchPoint::MoveTo(Vec2 position)
{
    return position == _Position || Rearrangement::Move(*this, position);
}

void SketchPoint::Assign(Vec2 position)
{
    // One entry per command is enough to get back to its start: moves from (0, 0) to (1, 0) and
    // then (2, 0) record only (0, 0). The test is false without an owner, so GetOwner() is not
    // null inside.
    if (IsFirstChangeInCommand())
        GetOwner()->GetJournal().Record([self = ZUKHandle(this), before = _Position] { self->Assign(before); });
    _Position = position;
    NotifyModified();
}

double SketchPoint::GetDistance(Vec2 position) const
{
    return Distance(_Position, position);
}

HRESULT SketchPoint::GetCoord(double point[2])
{
    Store(point, _Position);
    return S_OK;
}

HRESULT SketchPoint::GetCoordinates(double point[2])
{
    return GetCoord(point);
}

HRESULT SketchPoint::SetCoordinates(const double point[2])
{
    if (!point)
        return E_INVALIDARG;
    return MoveTo(Vec2(point)) ? S_OK : E_FAIL;
}
