/*
 * Handles the radius of a circle that is held either by a chord or by a contact point with its
 * tangent, the form being fixed at construction. While the radius is free, the pointer determines
 * it. Once it drives, `UpdatePosition` finds the centre and stores it for `GetCircleData`, so it
 * has to run first; `DrivingCircle` makes the same search without storing anything.
 */
#include "constraints/parameters/ZUKSkt3PtsCirRadParam.h"

#include "geometry/Planar.h"

#include <ZUK2DCstType.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSkt3PtsCirRadParam, ZUKISktParameter);

ZUKSkt3PtsCirRadParam::ZUKSkt3PtsCirRadParam(ZUKString name, ZUKString alternateName, bool tangent,
                                             ZUKSktRadialType radialType)
    : ZUKSktBasicParameter(std::move(name), std::move(alternateName)), _Tangent(tangent), _RadialType(radialType)
{
}

HRESULT ZUKSkt3PtsCirRadParam::SetChordPoints(const double p1[2], const double p2[2])
{
    if (_Tangent || !p1 || !p2)
        return E_FAIL;
    _Chord = Chord{Vec2(p1), Vec2(p2)};
    return S_OK;
}

HRESULT ZUKSkt3PtsCirRadParam::SetTangentData(const double point[2], const double tangent[2])
{
    if (!_Tangent || !point || !tangent)
        return E_FAIL;
    _Contact = Contact{Vec2(point), Vec2(tangent)};
    return S_OK;
}

HRESULT ZUKSkt3PtsCirRadParam::SetValue(const double* value, const Status* state)
{
    if (value && !IsInRange(*value, Tolerances::GetMinRadius()))
        return E_FAIL;
    // The diameter must span the chord, compared in squares to spare a root. For a chord of 10, a
    // radius of 4 gives 64 < 100 and is refused, while 5 gives 100 and passes.
    if (value && _Chord && Square(2 * *value) < Distance2(_Chord->p1, _Chord->p2))
        return E_FAIL;
    return ZUKSktBasicParameter::SetValue(value, state);
}

HRESULT ZUKSkt3PtsCirRadParam::UpdateFromPosition(const double pos[2])
{
    if (IsDriving() || !HasData())
        return S_FALSE;
    Vec2 centre;
    double radius = 0;
    const HRESULT result = _Chord
                               ? Geometry::ThreePtsCircle(_Chord->p1.data(), _Chord->p2.data(), pos, nullptr, &radius)
                               : Geometry::CircleFrom2PtsAndTgt(_Contact->point.data(), _Contact->tangent.data(), pos,
                                                                centre.data(), radius);
    // Only `S_OK` stores a radius. Any other answer, even a successful `S_FALSE`, goes back to the
    // caller with the value untouched.
    return result == S_OK ? SetComputed(radius) : result;
}

HRESULT ZUKSkt3PtsCirRadParam::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    if (!HasData())
        return S_FALSE;
    // When no centre is found, the previous `_Centre` is kept and the base class is not told of
    // the pointer.
    const auto centre = FindCentre(pointer);
    if (!centre)
        return E_FAIL;
    _Centre = *centre;
    return ZUKSktBasicParameter::UpdatePosition(pointer);
}

HRESULT ZUKSkt3PtsCirRadParam::GetCircleData(double centre[2], double* radius) const
{
    if (!IsDriving() || !HasData())
        return E_FAIL;
    Store(centre, _Centre);
    Store(radius, _Value);
    return S_OK;
}

std::optional<Circle2> ZUKSkt3PtsCirRadParam::DrivingCircle(Vec2 pointer) const
{
    if (!IsDriving() || !HasData())
        return std::nullopt;
    const auto centre = FindCentre(pointer);
    return centre ? std::optional(Circle2{*centre, _Value}) : std::nullopt;
}

HRESULT ZUKSkt3PtsCirRadParam::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    return DimensionSupport(ZUK2DCstType::Radius, created);
}

std::optional<Vec2> ZUKSkt3PtsCirRadParam::FindCentre(Vec2 pointer) const
{
    if (_Contact)
    {
        // For a contact at (0, 0), tangent (1, 0) and radius 5, a pointer at (3, -2) gives a cross
        // product of -2, so the centre is (0, -5). A pointer on the tangent line itself counts as
        // left.
        const bool onTheRight = Cross(_Contact->tangent, pointer - _Contact->point) < 0;
        return _Contact->point + (onTheRight ? -_Value : _Value) * Perpendicular(_Contact->tangent);
    }

    const auto along = DirectionBetween(_Chord->p1, _Chord->p2);
    // Pythagoras on half the chord: radius 5 and chord 6 give 25 - 9 = 16, so the centres lie 4
    // from the middle. The result can be negative because `SetChordPoints` does not check the
    // value already set.
    const double rise2 = Square(_Value) - Distance2(_Chord->p1, _Chord->p2) / 4;
    if (!along || rise2 < 0)
        return std::nullopt;
    const Vec2 middle = Midpoint(_Chord->p1, _Chord->p2);
    const Vec2 rise = std::sqrt(rise2) * Perpendicular(*along);
    const auto miss = [&](Vec2 centre) { return std::abs(Square(_Value) - Distance2(centre, pointer)); };
    // Takes the circle that passes closer to the pointer, not the nearer centre. With centres (0,
    // 4) and (0, -4) and radius 5, a pointer at (0, 2) misses by 21 and 11, so (0, -4) wins. A tie
    // goes to `middle + rise`.
    return miss(middle + rise) > miss(middle - rise) ? middle - rise : middle + rise;
}
