// Points and end points of model curves.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKI2DCurve.h>
#include <ZUKI2DPoint.h>

using namespace plexor;

namespace
{

/// The tangent at that end of the curve, pointing away from it.
std::optional<Vec2> GetEndPtOutwardTgt(ZUKI2DCurve& curve, ZUKI2DPoint& endPoint)
{
    Vec2 end;
    if (FAILED(endPoint.GetCoordinates(end.data())))
        return std::nullopt;
    const auto parameter = ParameterOf(curve, end);
    const auto range = RangeOf(curve);
    if (!parameter || !range)
        return std::nullopt;

    // One hundredth of the range gives a second point just within the curve, which tells on which
    // side of the end the curve lies. A parameter that does not match the start is taken as the
    // end.
    const double step = std::abs(range->end - range->start) * 0.01;
    const bool atStart =
        std::abs(FoldTowards(*parameter, *range, PeriodOf(curve)) - range->start) <= Tolerances::GetResolution();
    const auto inside = PointAt(curve, atStart ? range->start + step : range->end - step);
    const auto tangent = DerivativeAt(curve, *parameter);
    if (!(step > Tolerances::GetResolution()) || !inside || !tangent)
        return std::nullopt;
    // The derivative follows growing parameters, so at the start it points into the curve and is
    // negated, while at the far end it already points away.
    return Dot(*inside - end, *tangent) > 0 ? -*tangent : *tangent;
}

/// Sets the orientation to -1 when both curves leave their common point on the same side.
bool Orient(ZUKI2DCurve& connect, ZUKI2DCurve& curve, ZUKI2DPoint& point, int& orientation)
{
    const auto ours = GetEndPtOutwardTgt(connect, point);
    const auto theirs = GetEndPtOutwardTgt(curve, point);
    if (!ours || !theirs)
        return false;
    // The other case writes nothing, so the caller must set the orientation to 1 first.
    if (Dot(*ours, *theirs) > 0)
        orientation = -1;
    return true;
}

HRESULT ReportWrongCurve(SourceLine where = SourceLine())
{
    AssertFailed("QVDCurve wrong implementation", where);
    return E_FAIL;
}

} // namespace

HRESULT ZUKSktGeometricToolbox::ProjectPoint(QVDCurve2D* curve, const ZUKMathPoint2D& point, ZUKMathPoint2D& out)
{
    if (!curve)
        return AssertOnPointer();
    const auto parameter = ParameterOf(*curve, point);
    if (!parameter)
        return S_FALSE;

    Vec2 foot;
    // The result goes through a local, so `out` keeps its old value when evaluation fails.
    if (const HRESULT result = curve->GetPointsFromParams(1, &*parameter, foot.data()); FAILED(result))
        return result;
    out = foot;
    return S_OK;
}

// S_OK means within the range, S_FALSE on the curve but not shown to be within its range, E_FAIL
// off the curve or not evaluated. S_FALSE passes SUCCEEDED, so callers must compare with S_OK.
HRESULT ZUKSktGeometricToolbox::IsPointOnCurve(QVDCurve2D* curve, const ZUKMathPoint2D& point)
{
    if (!curve)
        return AssertOnPointer();
    const auto parameter = ParameterOf(*curve, point);
    if (!parameter)
        return E_FAIL;
    const auto foot = PointAt(*curve, *parameter);
    if (!foot)
        return ReportWrongCurve();
    if (!(Distance(*foot, point) < Tolerances::GetResolution()))
        return E_FAIL;

    const auto range = RangeOf(*curve);
    if (!range)
        return S_FALSE;
    const auto start = PointAt(*curve, range->start);
    const auto end = PointAt(*curve, range->end);
    if (!start || !end)
        return ReportWrongCurve();
    // The ends are also compared as points, since rounding can put the parameter of an end
    // slightly outside the range.
    if (Coincide(*foot, *start) || Coincide(*foot, *end) || (range->start <= *parameter && *parameter <= range->end))
        return S_OK;

    // Just the upper end is compared, which relies on the folded parameter not being below
    // range->start. With a range of 5 to 7 and a period of 2 pi, 0.5 becomes about 6.78 and is
    // inside.
    const auto period = PeriodOf(*curve);
    return period && FoldParameter(*parameter, range->start, *period) <= range->end ? S_OK : S_FALSE;
}

HRESULT ZUKSktGeometricToolbox::GetCurveEndPoints(IUnknown* curve, double start[2], double end[2])
{
    if (!curve || !start || !end)
        return AssertOnPointer();
    const auto access = ZUKQuery<QVDCurve2D>(curve);
    return access ? access->GetEndPoints(start, end) : E_NOINTERFACE;
}

HRESULT ZUKSktGeometricToolbox::EvalOrientConnect(ZUKBaseUnknown* point1, ZUKBaseUnknown* curve1,
                                                  ZUKBaseUnknown* point2, ZUKBaseUnknown* curve2,
                                                  ZUKBaseUnknown* connect, int& orient1, int& orient2)
{
    if (!point1 || !curve1 || !point2 || !curve2 || !connect)
        return E_FAIL;

    // Orient writes nothing but -1, so both must start at 1.
    orient1 = orient2 = 1;
    const auto link = ZUKQuery<ZUKI2DCurve>(connect);
    const auto first = ZUKQuery<ZUKI2DCurve>(curve1);
    const auto second = ZUKQuery<ZUKI2DCurve>(curve2);
    const auto firstEnd = ZUKQuery<ZUKI2DPoint>(point1);
    const auto secondEnd = ZUKQuery<ZUKI2DPoint>(point2);
    if (!link || !first || !second || !firstEnd || !secondEnd)
        return E_FAIL;
    // A failure at the first point skips the second. After E_FAIL the orientations may be half
    // settled.
    return Orient(*link, *first, *firstEnd, orient1) && Orient(*link, *second, *secondEnd, orient2) ? S_OK : E_FAIL;
}
