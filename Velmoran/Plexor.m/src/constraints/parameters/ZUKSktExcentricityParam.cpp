/*
 * Converts between the excentricity of a conic or hyperbola and a point on it, in both directions.
 * The shape first supplies its triangle or its axis. While the state is Computed,
 * UpdateFromPosition measures the value from the pointer; once a value is typed, UpdatePosition
 * reverses the same formulas to place the point.
 */
#include "constraints/parameters/ZUKSktExcentricityParam.h"

#include "Assertions.h"
#include "geometry/Planar.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktExcentricityParam, ZUKISktParameter);

ZUKSktExcentricityParam::ZUKSktExcentricityParam(ZUKString name, Curve curve)
    : ZUKSktBasicParameter(std::move(name)), _Curve(curve)
{
}

void ZUKSktExcentricityParam::SetEndAndTangentPoints(const double start[2], const double tangentsIntersection[2],
                                                     const double end[2])
{
    _Triangle = Triangle{Vec2(start), Vec2(tangentsIntersection), Vec2(end)};
}

void ZUKSktExcentricityParam::SetFocusPoints(const double focus[2], const double centre[2])
{
    _Curve = Curve::Hyperbola;
    _Axis = Axis{Vec2(focus), Vec2(centre)};
}

HRESULT ZUKSktExcentricityParam::SetValue(const double* value, const Status* state)
{
    // Without a value there must at least be a state. The bound is exclusive, so a hyperbola
    // refuses exactly 1.
    if (value ? !IsInRange(*value, _Curve == Curve::Hyperbola ? 1 : 0) : !state)
        return E_FAIL;
    return ZUKSktBasicParameter::SetValue(value, state);
}

HRESULT ZUKSktExcentricityParam::UpdateFromPosition(const double pos[2])
{
    if (!pos)
        return AssertOnPointer();
    if (_State != Status::Computed)
        return S_FALSE;
    if (_Axis)
        return MeasureHyperbola(*_Axis, Vec2(pos));
    return _Triangle ? MeasureConic(*_Triangle, Vec2(pos)) : S_FALSE;
}

HRESULT ZUKSktExcentricityParam::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    if (_Triangle && _State == Status::Typed && _Value >= Tolerances::GetResolution())
    {
        const Vec2 middle = Midpoint(_Triangle->start, _Triangle->end);
        // This inverts MeasureConic on the line from the chord's middle to the corner. For a value
        // of 4 the root is 2 and the point lies 2/3 of the way to the corner; measured again, up
        // is 2/3 and the denominator 1/9, which gives 4/9 over 1/9, or 4.
        const double root = std::sqrt(_Value);
        return MoveTo(middle + root / (1 + root) * (_Triangle->corner - middle));
    }
    if (_Axis && IsDriving() && _Value > 0)
        return MoveTo(_Axis->centre + (_Axis->focus - _Axis->centre) / _Value);
    return ZUKSktBasicParameter::UpdatePosition(pointer);
}

HRESULT ZUKSktExcentricityParam::GetLineData(double point[2], double vector[2]) const
{
    if (!_Axis || _State != Status::Computed)
        return E_FAIL;
    const Vec2 toFocus = _Axis->focus - _Axis->centre;
    // If focus and centre nearly coincide there is no direction to normalize: the raw difference
    // is stored, and S_FALSE warns a caller that asked for the vector.
    const bool hasDirection = Norm2(toFocus) > Tolerances::GetEpsg();
    Store(point, _Axis->centre);
    Store(vector, hasDirection ? Normalized(toFocus) : toFocus);
    return YesOrNo(hasDirection || !vector);
}

HRESULT ZUKSktExcentricityParam::MeasureHyperbola(const Axis& axis, Vec2 apex)
{
    if (!(Distance2(apex, axis.centre) > Tolerances::GetResolution2()))
        return E_UNEXPECTED;
    return SetComputed(Distance(axis.focus, axis.centre) / Distance(apex, axis.centre));
}

HRESULT ZUKSktExcentricityParam::MeasureConic(const Triangle& triangle, Vec2 point)
{
    const auto chord = DirectionBetween(triangle.start, triangle.end);
    const auto ray = DirectionBetween(triangle.corner, point);
    if (!chord || !ray)
        return S_FALSE;
    int count = 0;
    Vec2 foot;
    const HRESULT result = Geometry::IntersectLnLn(triangle.start.data(), chord->data(), triangle.corner.data(),
                                                   ray->data(), count, foot.data());
    const double height = Distance(foot, triangle.corner);
    // A ray parallel to the chord has no foot, and a corner on the chord would make the division
    // by height meaningless.
    if (result != S_OK || count != 1 || height < Tolerances::GetResolution())
        return S_FALSE;

    // The point's barycentric weights are `up` for the corner and the two factors below for the ends.
    const double up = Distance(foot, point) / height;
    const double along = Distance(foot, triangle.start) / Distance(triangle.start, triangle.end);
    // The product vanishes when the foot falls on an end of the chord, where along is 0 or 1 and
    // the value would be infinite.
    const double denominator = 4 * ((1 - up) * along) * ((1 - up) * (1 - along));
    if (!(std::abs(denominator) > Tolerances::GetEpsg()))
        return E_UNEXPECTED;
    return SetComputed(Square(up) / denominator);
}
