#include "constraints/ZUKSktInterDirConstraint.h"

#include "constraints/ConstraintTrace.h"
#include "constraints/Locus.h"
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKI2DGeometricOperators.h>
#include <ZUKSketchDataToolbox.h>

#include <algorithm>

using namespace plexor;

namespace
{

/// Intersects two loci, given in the order of `Locus`' alternatives.
class Intersector
{
public:
    /// `near` is the position of the part whose locus comes first; it chooses among the crossings with a curve.
    Intersector(Vec2 near, Crossings& crossings) : _Near(near), _Count(crossings.count), _Out(crossings.coords) {}

    HRESULT operator()(const LineLocus& a, const LineLocus& b) const
    {
        const HRESULT result = Geometry::InterLnLnWithLim(a.origin.data(), a.dir.data(), a.Limits(), b.origin.data(),
                                                          b.dir.data(), b.Limits(), _Count, _Out);
        if (result != S_OK || _Count == SameLine)
            return result == S_OK ? S_FALSE : result;
        // The toolbox holds the crossing to one of the two ranges only.
        return YesOrNo(a.Holds(Vec2(_Out)) && b.Holds(Vec2(_Out)));
    }

    HRESULT operator()(const LineLocus& line, const Circle2& circle) const
    {
        return Geometry::InterLnCirWithLim(line.origin.data(), line.dir.data(), line.Limits(), circle.centre.data(),
                                           circle.radius, nullptr, _Count, _Out);
    }

    HRESULT operator()(const Circle2& a, const Circle2& b) const
    {
        const HRESULT result =
            Geometry::IntersectCirCir(a.centre.data(), a.radius, b.centre.data(), b.radius, _Count, _Out);
        return result == S_OK && _Count == SameCircle ? S_FALSE : result;
    }

    HRESULT operator()(const LineLocus& line, const HyperbolaLocus& conic) const
    {
        return Geometry::IntersectLnHyp(line.origin.data(), line.dir.data(), conic.centre.data(), conic.angle,
                                        conic.radiusA, conic.radiusB, _Count, _Out);
    }

    HRESULT operator()(const LineLocus& line, const CurveLocus& curve) const
    {
        Operators operators;
        double along = 0;
        HRESULT result = ZUKSketchDataToolbox::GetSketchGeometricOperators(curve, operators.Out());
        if (result == S_OK)
            result = operators->IntersectCurveLine(curve, _Near.data(), line.dir.data(), nullptr, &along, _Out);
        if (result != S_OK || !line.range)
            return result;
        along += line.ParameterOf(_Near);
        return YesOrNo(along >= line.range->front() && along <= line.range->back());
    }

    HRESULT operator()(const Circle2& circle, const CurveLocus& curve) const
    {
        Operators operators;
        if (const HRESULT result = ZUKSketchDataToolbox::GetSketchGeometricOperators(curve, operators.Out());
            result != S_OK)
            return result;
        return operators->IntersectCurveCircle(curve, circle.centre.data(), circle.radius, _Near.data(), nullptr,
                                               nullptr, _Out);
    }

    HRESULT operator()(const CurveLocus& a, const CurveLocus& b) const
    {
        // A locked curve is found again under the pointer, and would hold the point twice.
        if (a->IsEqual(b))
            return S_FALSE;

        Operators operators;
        double parameter = 0;
        HRESULT result = ZUKSketchDataToolbox::GetSketchGeometricOperators(a, operators.Out());
        if (result == S_OK)
            result = operators->IntersectCurveCurve(a, b, _Near.data(), &parameter, nullptr);
        return result == S_OK ? a->GetPointsFromParams(1, &parameter, _Out) : result;
    }

    /// What is left has a hyperbola on one side.
    template <class A, class B>
    HRESULT operator()(const A&, const B&) const
    {
        ZUK_TRACE(constraintTrace, ">>>> ZUKSktInterDirConstraint::Compute ALGORITHME ERREUR <<<<\n");
        return E_FAIL;
    }

private:
    using Operators = ZUKHandle<ZUKI2DGeometricOperators>;

    static constexpr int SameLine = 2;
    static constexpr int SameCircle = 3;

    Vec2 _Near;
    int& _Count;
    double* _Out;
};

/// A point on a bounded line has the whole line as its locus, to follow the pointer; but it crosses other loci only
/// between the line's ends, or within the resolution of one.
void BoundToSegment(const ZUKSktConstraint& part, LineLocus& line)
{
    if (line.range || part.GetType() != ZUKSktConstraintType::OnCurve ||
        !ZUKSysDynamicCast<ZUKSktCoincidentCurve>(&part))
        return;
    const auto ends = ReadEnds(ElementsOf(part).parent);
    if (!ends)
        return;
    const auto [low, high] = std::minmax({line.ParameterOf(ends->start), line.ParameterOf(ends->end)});
    line.range = std::array{low - Tolerances::GetResolution(), high + Tolerances::GetResolution()};
}

HRESULT ReadCrossableLocus(const ZUKSktConstraint& part, Locus& locus)
{
    const HRESULT result = ReadLocus(part, locus);
    if (auto* line = std::get_if<LineLocus>(&locus); line && result == S_OK)
        BoundToSegment(part, *line);
    return std::holds_alternative<EllipseLocus>(locus) || std::holds_alternative<ParabolaLocus>(locus) ? E_FAIL
                                                                                                       : result;
}

} // namespace

HRESULT ZUKSktInterDirConstraint::Compute()
{
    Locus first;
    Locus second;
    if (const HRESULT result = ReadCrossableLocus(*_First, first); result != S_OK)
        return result;
    if (const HRESULT result = ReadCrossableLocus(*_Second, second); result != S_OK)
        return result;

    Crossings crossings;
    const HRESULT result = first.index() <= second.index()
                               ? std::visit(Intersector(_First->GetPosition(), crossings), first, second)
                               : std::visit(Intersector(_Second->GetPosition(), crossings), second, first);
    if (result != S_OK)
        return result;
    _Position = Nearer(crossings.First(), crossings.Last(), _First->GetPosition());
    return ZUKSktBaseCombinedConstraint::Compute();
}
