/*
 * Evaluates functions that fall to zero where a line or circle touches a curve. Eval takes the
 * curve's point and derivative at a parameter and asks the derived class for the construction's
 * unit normal at that point. The three classes differ only in how they build that normal. Where no
 * construction exists the value is infinite, which keeps such parameters from passing as contacts.
 */
#include "geometry/ZUKSquaredTangentVectorBase.h"

#include "Assertions.h"

using namespace plexor;

namespace
{

HRESULT StoreDirection(Vec2 from, Vec2 to, Vec2& out)
{
    const auto direction = DirectionBetween(from, to);
    if (!direction)
        return E_FAIL;
    out = *direction;
    return S_OK;
}

} // namespace

double ZUKSquaredTangentVectorBase::Eval(const double& parameter) const
{
    const auto point = PointAt(*_Curve, parameter);
    const auto tangent = DerivativeAt(*_Curve, parameter);
    if (!point || !tangent)
    {
        AssertOnBool();
        return ZUKMathInfinite;
    }
    Vec2 normal;
    // The derivative keeps its length: (2,0) against the normal (0.6,0.8) gives 1.2, and so 1.44 /
    // 2 = 0.72.
    return ComputeDirection(*point, normal) == S_OK ? Square(Dot(*tangent, normal)) / 2 : ZUKMathInfinite;
}

std::unique_ptr<ZUKMathFunctionX> ZUKSquareDOTFromCrvAndTgtPt::Duplicate() const
{
    return std::make_unique<ZUKSquareDOTFromCrvAndTgtPt>(*this);
}

HRESULT ZUKSquareDOTFromCrvAndTgtPt::ComputeDirection(const ZUKMathPoint2D& onCurve, ZUKMathVector2D& normal) const
{
    // The perpendicular is measured from the origin merely to normalise it. At the point itself
    // the chord has no length, so there is no direction and this fails.
    return StoreDirection({}, Perpendicular(onCurve - _Point), normal);
}

std::unique_ptr<ZUKMathFunctionX> ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt::Duplicate() const
{
    return std::make_unique<ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt>(*this);
}

HRESULT ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt::ComputeDirection(const ZUKMathPoint2D& onCurve,
                                                                   ZUKMathVector2D& normal) const
{
    // A chord cannot exceed the diameter: radius 5 reaches no point 12 away. The negated
    // comparison also refuses a distance that is not a number.
    if (!(Distance(onCurve, _Point) < 2 * std::abs(_Radius)))
        return E_FAIL; // spares the inversion for most of the curve

    // Only the point is passed in, so its parameter must be recovered before the tangent can be
    // evaluated.
    const auto parameter = ParameterOf(*_Curve, onCurve);
    const auto tangent = parameter ? DerivativeAt(*_Curve, *parameter) : std::nullopt;
    if (!tangent)
        return AssertOnBool();
    const auto centre = CentreThrough(onCurve, *tangent);
    return centre ? StoreDirection(onCurve, *centre, normal) : E_FAIL;
}

std::optional<Vec2> ZUKSquare2PtsAndRadCircleFromCrvAndTgtPt::CentreThrough(Vec2 onCurve, Vec2 tangent) const
{
    Vec2 right;
    Vec2 left;
    if (Geometry::CircleFromTwoPtsAndRadius(_Point.data(), onCurve.data(), _Radius, right.data(), left.data()) != S_OK)
        return std::nullopt;
    // A tangent circle has its centre a full radius from the tangent line, so the farther centre
    // is the candidate. At (0,0) with tangent (1,0), radius 5 and the point (3,1), the centres are
    // (0,5) and (3,-4); 5 beats 4 and the first is taken.
    return std::abs(Cross(tangent, right - onCurve)) >= std::abs(Cross(tangent, left - onCurve)) ? right : left;
}

std::unique_ptr<ZUKMathFunctionX> ZUKSquare3PtsCirclefromCrvAndTgtPt::Duplicate() const
{
    return std::make_unique<ZUKSquare3PtsCirclefromCrvAndTgtPt>(*this);
}

HRESULT ZUKSquare3PtsCirclefromCrvAndTgtPt::ComputeDirection(const ZUKMathPoint2D& onCurve,
                                                             ZUKMathVector2D& normal) const
{
    const auto circle = CircleThrough(onCurve);
    // The normal of a circle is its radius, here directed from the curve point to the centre.
    return circle ? StoreDirection(onCurve, circle->centre, normal) : E_FAIL;
}

std::optional<Circle2> ZUKSquare3PtsCirclefromCrvAndTgtPt::CircleThrough(Vec2 onCurve) const
{
    Circle2 circle;
    const HRESULT result =
        Geometry::ThreePtsCircle(_First.data(), _Second.data(), onCurve.data(), circle.centre.data(), &circle.radius);
    return result == S_OK ? std::optional(circle) : std::nullopt;
}
