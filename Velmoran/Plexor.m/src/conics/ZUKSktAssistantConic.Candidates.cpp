/*
 * Judges which pointer positions the conic admits at its current grip point, and gives the points,
 * tangent lines and segments offered there. A point must pass Admits, which compares it with what
 * is already placed, and past the start point also a trial conic from GetPossibleConicData. Lines
 * and segments begin at an end point that TangentRoot finds. IsAValidPos runs the same queries
 * without outputs, and GetPossibleCst sends candidates to the toolbox for points or for lines.
 */
#include <ZUKSktAssistantConic.h>

#include "conics/LineCrossing.h"
#include "shapes/ShapeGeometry.h"

#include <QVDCircle2D.h>
#include <ZUKSketchingElementToolbox.h>

using namespace plexor;

namespace
{

/// Much stricter than the resolution: the trial conic judges what is merely close.
bool IsAtSamePlace(const std::optional<Vec2>& reference, Vec2 pos)
{
    // The margin applies to x and y separately, so the tested area is a square. Without a
    // reference the answer is false.
    const double margin = Tolerances::GetResolution2();
    return reference && std::abs(reference->x() - pos.x()) < margin && std::abs(reference->y() - pos.y()) < margin;
}

/// Whether the line from a vertex of a triangle through `pos` meets the opposite side, from a to b.
bool MeetsOppositeSide(Vec2 vertex, Vec2 pos, Vec2 a, Vec2 b)
{
    // A point on the segment makes no detour: between (0, 0) and (10, 0), the point (4, 0) gives 4
    // + 6 - 10 = 0, but (12, 0) gives 12 + 2 - 10 = 4 and fails.
    const std::optional<Vec2> point = Crossing(vertex, pos - vertex, a, b - a);
    return point && Distance(*point, a) + Distance(*point, b) - Distance(a, b) <= Tolerances::GetResolution2();
}

} // namespace

bool ZUKSktAssistantConic::Admits(Vec2 pos) const
{
    if (_CurrentGP == ExcentricityGP)
    {
        if (!_Start.pos || !_End.pos)
            return !IsAtSamePlace(Grip(CornerGP).pos, pos);
        const std::optional<Vec2> corner = Corner();
        // Off the line through corner and end, a pointer that passes both tests lies in the
        // triangle of start, corner and end, so the third vertex needs no test.
        return corner && MeetsOppositeSide(*corner, pos, *_Start.pos, *_End.pos) &&
               MeetsOppositeSide(*_End.pos, pos, *_Start.pos, *corner);
    }

    for (int gp = StartGP; gp < _CurrentGP && _CurrentGP <= P5GP; ++gp)
    {
        if (IsAtSamePlace(Grip(gp).pos, pos))
            return false;
    }
    return true;
}

HRESULT ZUKSktAssistantConic::GetPointData(int, const double pos[2], double point[2])
{
    if (IsTangentGP(_CurrentGP))
        return E_FAIL;
    if (!pos)
        return S_OK;
    if (!Admits(Vec2(pos)))
        return S_FALSE;

    // Room for two points, computed just to learn whether a conic exists and then dropped.
    double ends[4];
    const HRESULT result = _CurrentGP > StartGP ? GetPossibleConicData(pos, 2, ends) : S_OK;
    return result == S_OK ? PointAtPointer(pos, point) : result;
}

std::optional<Vec2> ZUKSktAssistantConic::TangentRoot(int access) const
{
    if (access == StartTangentAccess && (_CurrentGP == StartTangentGP || _CurrentGP == CornerGP))
        return _Start.pos;
    if (access == EndTangentAccess && (_CurrentGP == EndTangentGP || _CurrentGP == CornerGP))
        return _End.pos;
    return std::nullopt;
}

HRESULT ZUKSktAssistantConic::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    const std::optional<Vec2> root = TangentRoot(access);
    if (!root)
        return E_FAIL;
    return pos ? LineToPointer(*root, pos, origin, dir) : S_OK;
}

HRESULT ZUKSktAssistantConic::GetTrimData(int access, const double pos[2], double start[2], double end[2],
                                          double params[2], unsigned short* flags)
{
    // The segments have numbers of their own: they count the tangents being placed, from 2.
    std::optional<Vec2> root;
    if (access == 2)
        root = TangentRoot(_CurrentGP == EndTangentGP ? EndTangentAccess : StartTangentAccess);
    else if (access == 3 && _CurrentGP == CornerGP && _Start.pos)
        root = _End.pos;
    return root && pos ? SegmentToPointer(*root, pos, start, end, params, flags) : E_FAIL;
}

HRESULT ZUKSktAssistantConic::IsAValidPos(const double pos[2])
{
    if (!pos || _CurrentGP == StartGP)
        return S_OK;

    // A current grip point of 0 takes the line route as well and finds no root there. S_FALSE from
    // either query becomes E_FAIL.
    const HRESULT result =
        _CurrentGP == 0 || IsTangentGP(_CurrentGP)
            ? GetLineData(_CurrentGP == StartTangentGP ? StartTangentAccess : EndTangentAccess, pos, nullptr, nullptr)
            : GetPointData(_CurrentGP, pos, nullptr);
    return result == S_OK ? S_OK : E_FAIL;
}

HRESULT ZUKSktAssistantConic::GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2],
                                             IUnknown* parent1, IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!pos)
        return E_FAIL;
    if (access != StartTangentAccess && access != EndTangentAccess)
        return ZUKSketchingElementToolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);

    if ((!TangentRoot(StartTangentAccess) && !TangentRoot(EndTangentAccess)) || ZUKQuery<QVDCircle2D>(parent1))
        return S_FALSE;
    return ZUKSketchingElementToolbox::GetCstOnLineAccess(*this, access, type, pos, parent1, parent2, out);
}

HRESULT ZUKSktAssistantConic::GetModelAccess(int, const double[2], const IID&, IUnknown**)
{
    return E_FAIL;
}
