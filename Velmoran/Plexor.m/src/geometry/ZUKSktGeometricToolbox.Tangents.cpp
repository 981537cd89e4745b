// Lines and circles that touch a model curve, found by minimisation along it.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/ZUKSquaredTangentVectorBase.h"

#include <ZUKLog.h>

#include <algorithm>

using namespace plexor;

namespace
{

// A curve parameter with the point and first derivative evaluated there, so that the checks and
// results that follow work on one consistent set of values.
struct Contact
{
    double parameter;
    Vec2 point;
    Vec2 derivative;

    static std::optional<Contact> At(QVDCurve2D& curve, double parameter)
    {
        const auto point = PointAt(curve, parameter);
        const auto derivative = DerivativeAt(curve, parameter);
        // Either evaluation may fail; a contact exists only with both.
        if (!point || !derivative)
            return std::nullopt;
        return Contact{parameter, *point, *derivative};
    }

    bool TouchesCircleAround(Vec2 centre) const
    {
        // A circle touches the curve where its radius is perpendicular to the tangent. The
        // derivative is not normalised, so the test grows stricter with its length: the same
        // angular error gives ten times the product when the derivative is ten times as long.
        return std::abs(Dot(DirectionBetween(centre, point).value_or(Vec2()), derivative)) < Tolerances::GetAngle();
    }
};

/// The tangent through a point of the curve itself.
HRESULT TangentAtPoint(QVDCurve2D& curve, Vec2 onCurve, double* tangent, double* param, double* point)
{
    // Stored before anything can fail, so the point is filled in even when the inversion below
    // gives an error.
    Store(point, onCurve);
    // When only the point is wanted, the curve is not inverted at all.
    if (!tangent && !param)
        return S_OK;

    const auto parameter = ParameterOf(curve, onCurve);
    if (!parameter)
    {
        ZUKSysLogAbend(">> FATAL ERROR in ZUKSktGeometricToolbox::ComputeTgtToCrvThruPt, Invalid Curve definition.\n");
        // On failure only the distance slot is cleared; the parameter slot and the tangent keep
        // what they held.
        if (param)
            param[1] = 0;
        return E_UNEXPECTED;
    }
    // The second slot is the distance from the given point to the contact, zero here because they
    // are the same point.
    Store(param, Vec2(*parameter, 0));
    return tangent ? curve.GetFirstDerivatives(1, &*parameter, tangent) : S_OK;
}

/// Of the zeros before and after a parameter, each set nearest first, the set that starts nearer along the curve; at
/// the same length within the resolution, the one after it. Null when that cannot be told.
ZUKMathSetOfPointsND* NearerSide(QVDCurve2D& curve, double parameter, ZUKMathSetOfPointsND& before,
                                 ZUKMathSetOfPointsND& after)
{
    // A side without zeros loses at once and no length is measured. With both sides empty this
    // returns an empty set, which the caller rules out beforehand.
    if (before.empty() || after.empty())
        return before.empty() ? &after : &before;

    // Lengths are compared instead of parameter differences, because equal parameter steps need
    // not cover equal lengths of curve.
    double back = 0;
    double ahead = 0;
    if (FAILED(curve.GetLength(before.front(), parameter, &back)) ||
        FAILED(curve.GetLength(parameter, after.front(), &ahead)))
        return nullptr;
    return ahead <= back + Tolerances::GetResolution() ? &after : &before;
}

/// The zeros of f that lie nearest t0 along the curve, nearest first.
ZUKMathDiagnostic EvalMinimumIntr(QVDCurve2D* curve, ZUKSquaredTangentVectorBase* f, const double& t0,
                                  const double range[2], ZUKMathSetOfPointsND& result)
{
    if (!curve || !f || !PointAt(*curve, t0))
        return ZUKMathDiagnostic::Failure;

    // Eval gives half the square of a product, so this limit is the same as asking that the
    // product itself be within the angular tolerance. A tolerance of 0.001 gives a limit of
    // 0.0000005.
    const ZUKMathAttrList wanted{Square(Tolerances::GetAngle()) / 2, true};
    // The start may already be a contact; it is then the sole result and nothing is searched.
    // Where Eval finds no construction it answers infinite, so the search goes on.
    if (f->Eval(t0) <= wanted.AttrFunctionXLimitValue)
    {
        result.assign(1, t0);
        return ZUKMathDiagnostic::Success;
    }

    // A closed curve is searched all the way round in both senses, so that its seam hides nothing.
    const auto period = PeriodOf(*curve);
    // A periodic curve counts as closed only when its range covers the whole period. A half circle
    // with range 0 to pi is searched within its own limits.
    const bool closed = period && range[1] - range[0] >= *period - Tolerances::GetAngle();
    const double start = FoldTowards(t0, {range[0], range[1]}, period);
    ZUKMathSetOfPointsND before;
    ZUKMathSetOfPointsND after;
    // On a full circle with range 0 to 2 pi and start 1, this searches from 1 - 2 pi to 1, and the
    // next call from 1 to 1 + 2 pi. A zero at 6 can then appear as about -0.28 behind and as 6
    // ahead, and the one behind is nearer.
    const ZUKMathDiagnostic backwards = f->Minimize({closed ? start - *period : range[0], start}, wanted, before);
    const ZUKMathDiagnostic forwards = f->Minimize({start, closed ? start + *period : range[1]}, wanted, after);
    // One failed sense is tolerated: the other one's zeros still count. Only two failures make the
    // whole search fail.
    if (backwards != ZUKMathDiagnostic::Success && forwards != ZUKMathDiagnostic::Success)
        return ZUKMathDiagnostic::Failure;
    if (before.empty() && after.empty())
        return ZUKMathDiagnostic::NoSolution;

    // Turned round so that the front is the zero closest to the start, which is the element
    // NearerSide measures to.
    before.AutoInvert();
    ZUKMathSetOfPointsND* const nearer = NearerSide(*curve, start, before, after);
    if (!nearer)
        return ZUKMathDiagnostic::Failure;
    result = std::move(*nearer);
    // Zeros found beyond the seam go back into the curve's own range, so the -0.28 of the example
    // above becomes 6 again.
    for (double& parameter : result)
        parameter = closed ? FoldParameter(parameter, range[0], *period) : parameter;
    return ZUKMathDiagnostic::Success;
}

/// The contact of a circle that lies nearest, along the curve, to the foot of `near`.
std::optional<Contact> FindCircleContact(QVDCurve2D& curve, ZUKSquaredTangentVectorBase& function, Vec2 near)
{
    const auto range = RangeOf(curve);
    const auto start = ParameterOf(curve, near);
    if (!range || !start)
    {
        AssertOnBool();
        return std::nullopt;
    }

    // The curve may report its range in descending order, while the search subtracts the first
    // limit from the second and needs them ascending.
    const double ordered[] = {std::min(range->start, range->end), std::max(range->start, range->end)};
    ZUKMathSetOfPointsND zeros;
    if (EvalMinimumIntr(&curve, &function, *start, ordered, zeros) != ZUKMathDiagnostic::Success)
        return std::nullopt;
    // Success comes with at least one zero, so front() is valid here.
    const auto contact = Contact::At(curve, zeros.front());
    if (!contact)
        AssertOnBool();
    return contact;
}

} // namespace

// Answers S_FALSE, with the outputs untouched, when no tangent is found from a point off the
// curve. A point on the curve takes a separate path that needs no search.
HRESULT ZUKSktGeometricToolbox::ComputeTgtToCrvThruPt(IUnknown* curve, const double p[2], const double* reserved,
                                                      const double* near, double* tangent, double* param, double* point)
{
    if (!curve || !p)
        return AssertOnPointer();
    const auto access = ZUKQuery<QVDCurve2D>(curve);
    if (!access)
        return E_UNEXPECTED;

    const Vec2 from(p);
    // Both sides are squared, which spares a root. This comes before the check of `near`, so a
    // point on the curve needs no `near`.
    if (Vec2 foot; ProjectPoint(access, from, foot) == S_OK && Norm2(foot - from) < Tolerances::GetResolution2())
        return TangentAtPoint(*access, foot, tangent, param, point);

    double range[2] = {};
    // Off the curve, `near` is required because it chooses among several possible tangents, and
    // `reserved` must be null.
    if (FAILED(access->GetParamRange(&range[0], &range[1])) || reserved || !near)
        return E_UNEXPECTED;
    double start = 0;
    if (const HRESULT result = access->GetParamsFromPoints(1, near, nullptr, nullptr, &start, nullptr); FAILED(result))
        return result;

    ZUKSquareDOTFromCrvAndTgtPt chord(*access, from);
    ZUKMathSetOfPointsND zeros;
    if (EvalMinimumIntr(access, &chord, start, range, zeros) != ZUKMathDiagnostic::Success)
        return S_FALSE;
    const auto contact = Contact::At(*access, zeros.front());
    const auto along = contact ? DirectionBetween(from, contact->point) : std::nullopt;
    // The zero is checked again on the actual directions before any output is written; a contact
    // that coincides with the starting point has no direction and is refused too.
    if (!along || !AreParallel(*along, contact->derivative))
        return S_FALSE;

    Store(tangent, contact->derivative);
    // The second value is the length of the tangent segment from the given point to the contact.
    Store(param, Vec2(contact->parameter, Distance(from, contact->point)));
    Store(point, contact->point);
    return S_OK;
}

// Once the curve is obtained, every failure to find a circle is E_UNEXPECTED; S_FALSE is kept for
// a `near` that coincides with the point.
HRESULT ZUKSktGeometricToolbox::CircleFromRadiusPointAndTgtCurve(IUnknown* curve, double radius, const double p[2],
                                                                 const double near[2], double centre[2],
                                                                 double tangentPoint[2])
{
    if (!curve || !p || !near || !centre || !tangentPoint)
        return AssertOnPointer();
    if (Coincide(Vec2(p), Vec2(near)))
        return S_FALSE;
    const auto access = ZUKQuery<QVDCurve2D>(curve);
    if (!access)
        return E_UNEXPECTED;

    ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt circles(*access, Vec2(p), radius);
    const auto contact = FindCircleContact(*access, circles, Vec2(near));
    // The centre is chosen by the same method that the minimised function uses, so the result
    // belongs to the circle whose contact was found.
    const auto found = contact ? circles.CentreThrough(contact->point, contact->derivative) : std::nullopt;
    if (!found || !contact->TouchesCircleAround(*found))
        return E_UNEXPECTED;

    Store(centre, *found);
    Store(tangentPoint, contact->point);
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::CircleFromTgtCurveAnd2Pts(IUnknown* curve, const double p1[2], const double p2[2],
                                                          const double near[2], double centre[2], double& radius)
{
    if (!curve || !p1 || !p2 || !near || !centre)
        return AssertOnPointer();
    // The circle is fixed by three points, with `near` leading to the first guess for the third,
    // so no two of them may coincide.
    if (Coincide(Vec2(p1), Vec2(near)) || Coincide(Vec2(p2), Vec2(near)) || Coincide(Vec2(p1), Vec2(p2)))
        return S_FALSE;
    const auto access = ZUKQuery<QVDCurve2D>(curve);
    if (!access)
        return E_UNEXPECTED;

    ZUKSquare3PtsCirclefromCrvAndTgtPt circles(*access, Vec2(p1), Vec2(p2));
    const auto contact = FindCircleContact(*access, circles, Vec2(near));
    const auto found = contact ? circles.CircleThrough(contact->point) : std::nullopt;
    if (!found || !contact->TouchesCircleAround(found->centre))
        return E_UNEXPECTED;

    // Centre and radius are written only after the contact has been verified, so a failed call
    // changes neither.
    Store(centre, found->centre);
    radius = found->radius;
    return S_OK;
}
