#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"
#include "geometry/Planar.h"

#include <ZUKSktRadialType.h>

#include <optional>

/// The radius of the circle through the pointer and either two known points, or one with a known tangent.
class ZUKSkt3PtsCirRadParam : public ZUKSktBasicParameter
{
    ZUK_CLASS(ZUKSkt3PtsCirRadParam, ZUKSktBasicParameter);

public:
    ZUKSkt3PtsCirRadParam(ZUKString name, ZUKString alternateName, bool tangent, ZUKSktRadialType radialType);

    /// Each answers `E_FAIL` for a parameter of the other form. The tangent is a unit vector.
    HRESULT SetChordPoints(const double p1[2], const double p2[2]);
    HRESULT SetTangentData(const double point[2], const double tangent[2]);

    ZUKSktRadialType GetRadialType() const { return _RadialType; }
    void SetRadialType(ZUKSktRadialType type) { _RadialType = type; }

    /// Refuses a radius too small to reach both chord points.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT UpdateFromPosition(const double pos[2]) override;
    /// Of the two circles of the present radius, first chooses the one on the pointer's side.
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
    HRESULT GetCircleData(double centre[2], double* radius) const override;
    /// The circle of the driving radius on the pointer's side; none while the radius does not drive or its points are
    /// not known.
    std::optional<plexor::Circle2> DrivingCircle(plexor::Vec2 pointer) const;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;

private:
    struct Chord
    {
        plexor::Vec2 p1;
        plexor::Vec2 p2;
    };
    struct Contact
    {
        plexor::Vec2 point;
        plexor::Vec2 tangent;
    };

    bool HasData() const { return _Chord || _Contact; }
    std::optional<plexor::Vec2> FindCentre(plexor::Vec2 pointer) const;

    bool _Tangent;
    std::optional<Chord> _Chord;
    std::optional<Contact> _Contact;
    plexor::Vec2 _Centre;
    ZUKSktRadialType _RadialType;
};
