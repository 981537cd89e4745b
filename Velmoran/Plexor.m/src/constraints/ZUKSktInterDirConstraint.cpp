#include "constraints/ZUKSktInterDirConstraint.h"

#include "constraints/ConstraintTrace.h"
#include "constraints/Locus.h"
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKI2DGeometricOperators.h>
#include <ZUKISktParameter.h>
#include <ZUKSketchDataToolbox.h>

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
        return result == S_OK && _Count == SameLine ? S_FALSE : result;
    }

    /// A circle holds the point, be it a typed value's or a curve's: a line or a circle that only nearly touches it
    /// gives no point farther off it than the resolution, and one that crosses it gives the true crossings, however
    /// near each other the two run elsewhere. The line's range is held by the caller.
    HRESULT operator()(const LineLocus& line, const Circle2& circle) const
    {
        return Give(CircleCuts::Of(line, circle));
    }

    HRESULT operator()(const Circle2& a, const Circle2& b) const
    {
        return AreSameCircle(a, b) ? S_FALSE : Give(CircleCuts::Of(a, b));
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

    HRESULT Give(const CircleCuts& cuts) const
    {
        _Count = cuts.count;
        for (int index = 0; index < cuts.count; ++index)
            Store(_Out + 2 * index, cuts.points[index]);
        return cuts.count > 0 ? S_OK : S_FALSE;
    }

    Vec2 _Near;
    int& _Count;
    double* _Out;
};

HRESULT ReadCrossableLocus(const ZUKSktConstraint& part, Locus& locus)
{
    const HRESULT result = ReadLocus(part, locus);
    return std::holds_alternative<EllipseLocus>(locus) || std::holds_alternative<ParabolaLocus>(locus) ? E_FAIL
                                                                                                       : result;
}

/// Within the resolution of an end, or between the ends, of a segment whose line passes through the point.
bool IsBetween(const CurveEnds& ends, Vec2 point)
{
    const Vec2 span = ends.end - ends.start;
    const double along = Dot(point - ends.start, span);
    const double slack = Tolerances::GetResolution() * Norm(span);
    return along >= -slack && along <= Norm2(span) + slack;
}

/// Within the resolution of an end, or between the ends, of an arc whose circle passes through the point.
bool IsOnArc(IUnknown* arc, const Circle2& circle, Vec2 point)
{
    const auto along = PositionOnArc(arc, circle, point);
    const double slack = Tolerances::GetResolution() / circle.radius;
    return !along || along->angle <= along->span + slack || along->angle >= ZUK2PI - slack;
}

/// A point on a segment or an arc has the whole line or circle as its locus, so as to follow the pointer past an end;
/// but a crossing out there lies on the support, not on the curve.
bool IsOnCurveOf(const ZUKSktConstraint& part, const Locus& locus, Vec2 point)
{
    if (part.GetType() != ZUKSktConstraintType::OnCurve || !ZUKSysDynamicCast<ZUKSktCoincidentCurve>(&part))
        return true;
    const ZUKBaseUnknown_var curve = ElementsOf(part).parent;
    if (const auto* circle = std::get_if<Circle2>(&locus))
        return IsOnArc(curve, *circle, point);
    if (!std::holds_alternative<LineLocus>(locus))
        return true; // the sketch's operators find a model curve only where it is
    const auto ends = ReadEnds(curve);
    return !ends || IsBetween(*ends, point);
}

/// Whether the point lies within the range of the part's line, if it has one. The toolbox holds a crossing of two
/// lines to the first one's range only.
bool InRange(const Locus& locus, Vec2 point)
{
    const auto* line = std::get_if<LineLocus>(&locus);
    return !line || line->Holds(point);
}

/// Whether the candidate is a value that the user typed: a coordinate, or a parameter that drives the shape.
bool IsTypedValue(const ZUKSktConstraint& part)
{
    if (part.GetType() == ZUKSktConstraintType::OnReferenceLine)
        return true;
    const auto parameter = ZUKQuery<ZUKISktParameter>(&part);
    return parameter && parameter->IsDriving();
}

/// The position on the part's locus, when the part is a typed value and its locus of that kind.
template <class Kind>
Vec2 OntoTyped(const ZUKSktConstraint& part, const Locus& locus, Vec2 position)
{
    Vec2 foot = position;
    if (std::holds_alternative<Kind>(locus) && IsTypedValue(part))
        Project(locus, position, foot);
    return foot;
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
    if (!crossings.Keep([&](Vec2 point) { return InRange(first, point) && InRange(second, point); }))
        return S_FALSE;
    // The nearer crossing is the one meant; when it lies past a curve's end, the curve's support offers it instead.
    _Position = Nearer(crossings.First(), crossings.Last(), _First->GetPosition());
    if (!IsOnCurveOf(*_First, first, _Position) || !IsOnCurveOf(*_Second, second, _Position))
        return S_FALSE;
    // A typed value keeps the point on its line or circle: a crossing that misses it by no more than the resolution
    // moves onto it. Between a typed line and a typed circle the circle has the last word, since it builds the shape.
    _Position = OntoTyped<LineLocus>(*_Second, second, OntoTyped<LineLocus>(*_First, first, _Position));
    _Position = OntoTyped<Circle2>(*_Second, second, OntoTyped<Circle2>(*_First, first, _Position));
    return ZUKSktBaseCombinedConstraint::Compute();
}
