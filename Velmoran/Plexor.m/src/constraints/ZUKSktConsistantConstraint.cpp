/*
 * Tests whether the first part's position lies on the second part's locus, and if so takes it as
 * the combined position. A line or a circle leaves that position as it was, while a curve replaces
 * it with the projected one.
 */
#include "constraints/ZUKSktConsistantConstraint.h"

#include "constraints/Locus.h"

using namespace plexor;

HRESULT ZUKSktConsistantConstraint::Compute()
{
    Locus locus;
    if (const HRESULT result = ReadLocus(*_Second, locus); result != S_OK)
        return result;

    // A line or a curve must pass within a hundredth of the resolution. For a circle this is
    // multiplied by the radius: with a resolution of 0.001, a radius of 50 allows 0.0005, and from
    // a radius of 100 on the cap of 0.001 applies.
    const double tolerance = Tolerances::GetResolution() * 0.01;
    const Vec2 point = _First->GetPosition();
    Vec2 position = point;
    bool onLocus = false;
    if (const auto* line = std::get_if<LineLocus>(&locus))
        onLocus = line->DistanceTo(point) <= tolerance;
    else if (const auto* circle = std::get_if<Circle2>(&locus))
        // A share of the radius, but never more than the resolution: an "on" made farther off would not hold.
        onLocus = circle->DistanceTo(point) <= std::min(circle->radius * tolerance, Tolerances::GetResolution());
    else if (!std::holds_alternative<CurveLocus>(locus))
        return E_FAIL;
    else if (const HRESULT result = Project(locus, point, position); result != S_OK)
        return result;
    else
        onLocus = Distance(position, point) <= tolerance;

    if (!onLocus)
        return S_FALSE;
    _Position = position;
    return ZUKSktBaseCombinedConstraint::Compute();
}
