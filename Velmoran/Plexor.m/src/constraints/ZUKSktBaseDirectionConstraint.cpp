#include "constraints/ZUKSktBaseDirectionConstraint.h"

#include "constraints/ConstraintTrace.h"
#include "constraints/GridTargets.h"
#include "constraints/Locus.h"

#include <ZUKI2DGeometricOperators.h>
#include <ZUKSketchDataToolbox.h>

using namespace plexor;

namespace
{

std::optional<Vec2> CutCurve(QVDCurve2D* curve, const Line2& line)
{
    ZUKHandle<ZUKI2DGeometricOperators> operators;
    Vec2 cut;
    if (ZUKSketchDataToolbox::GetSketchGeometricOperators(curve, operators.Out()) != S_OK ||
        operators->IntersectCurveLine(curve, line.origin.data(), line.dir.data(), nullptr, nullptr, cut.data()) != S_OK)
        return std::nullopt;
    return cut;
}

/// Where the line meets the locus nearest to its origin. Parabolas and hyperbolas are not cut.
std::optional<Vec2> Cut(const Locus& locus, const Line2& line)
{
    const double* const origin = line.origin.data();
    const double* const dir = line.dir.data();
    Crossings cuts;
    HRESULT result = S_FALSE;
    if (const auto* other = std::get_if<LineLocus>(&locus))
    {
        result = Geometry::IntersectLnLn(origin, dir, other->origin.data(), other->dir.data(), cuts.count, cuts.coords);
        if (result == S_OK && cuts.count == 2)
            return line.origin;
    }
    else if (const auto* circle = std::get_if<Circle2>(&locus))
    {
        // The point stays on its circle: a grid line that nearly touches it gives no point off it.
        const CircleCuts onCircle = CircleCuts::Of(line, *circle);
        return onCircle.count > 0 ? std::optional(onCircle.points[onCircle.count - 1]) : std::nullopt;
    }
    else if (const auto* ellipse = std::get_if<EllipseLocus>(&locus))
        result = Geometry::IntersectLnEll(origin, dir, ellipse->centre.data(), ellipse->angle, ellipse->radiusA,
                                          ellipse->radiusB, cuts.count, cuts.coords);
    else if (const auto* curve = std::get_if<CurveLocus>(&locus))
        return CutCurve(*curve, line);
    return result == S_OK ? std::optional(Nearer(cuts.Last(), cuts.First(), line.origin)) : std::nullopt;
}

} // namespace

HRESULT ZUKSktBaseDirectionConstraint::SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u,
                                                  const ZUKMathDirection2D& v, double stepU, double stepV, int polar)
{
    const auto node = NearestNode(_Position, origin, u, v, stepU, stepV);
    return InternalSnap(node ? &*node : nullptr, u, v, polar != 0);
}

HRESULT ZUKSktBaseDirectionConstraint::SnapOnPoints(const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                                                    const ZUKListValZUKMathPoint2D& points)
{
    const Vec2 target = NearestListed(_Position, points).value_or(_Position);
    return InternalSnap(&target, u, v, false);
}

HRESULT ZUKSktBaseDirectionConstraint::InternalSnap(const ZUKMathPoint2D* target, const ZUKMathDirection2D& u,
                                                    const ZUKMathDirection2D& v, bool polar)
{
    ZUK_TRACE(constraintTrace, "ZUKSktBaseDirectionConstraint::InternalSnap()\n");
    ZUK_TRACE(constraintTrace, "    Point recale avant Snap = %g, %g\n", _Position.x(), _Position.y());
    if (polar)
    {
        ZUK_TRACE(constraintTrace, ">>>>>>>>>>>>>>>> Cas du snap polaire NON IMPLEMENTE!!! <<<<<<<<<<<<<<<<<<<\n");
        return E_NOTIMPL;
    }
    if (IsRigid() == S_OK)
    {
        ZUK_TRACE(constraintTrace, ">>>>>>>>>>>>>>>> Cas de l'element de reference rigid, exemple circle de rayon fix, "
                                   "snap impossible !!! <<<<<<<<<<<<<<<<<<<\n");
        return S_FALSE;
    }
    Locus locus;
    if (!target || ReadLocus(*this, locus) != S_OK)
        return S_FALSE;

    const auto alongU = Cut(locus, {*target, u});
    const auto alongV = Cut(locus, {*target, v});
    _Position = alongU && alongV ? Nearer(*alongU, *alongV, *target) : alongU.value_or(alongV.value_or(_Position));
    ZUK_TRACE(constraintTrace, "    Point recale apres Snap = %g, %g\n", _Position.x(), _Position.y());
    return S_OK;
}

HRESULT ZUKSktBaseDirectionConstraint::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    Locus locus;
    const HRESULT result = ReadLocus(*this, locus);
    return result == S_OK ? Project(locus, pointer, _Position) : result;
}

HRESULT ZUKSktBaseDirectionConstraint::GetLineData(double[2], double[2]) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetCircleData(double[2], double*) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetEllipseData(double[2], double*, double*, double*) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetParabolaData(double[2], double[2]) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetHyperbolaData(double[2], double*, double*, double*) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetLimits(double[2]) const
{
    return E_FAIL;
}

HRESULT ZUKSktBaseDirectionConstraint::GetGeometry(const IID& iid, IUnknown** out) const
{
    return ZUKQueryInterface(nullptr, iid, out);
}
