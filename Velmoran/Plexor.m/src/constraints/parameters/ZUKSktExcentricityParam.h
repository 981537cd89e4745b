#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"

#include <optional>

/// The excentricity of a conic arc given by its ends and their tangents (1 is a parabola), or of a hyperbola given by
/// its focus and centre. It follows the pointer only once it is `Computed`, and makes no dimension.
class ZUKSktExcentricityParam : public ZUKSktBasicParameter
{
    ZUK_CLASS(ZUKSktExcentricityParam, ZUKSktBasicParameter);

public:
    /// A conic takes values above 0, a hyperbola only above 1.
    enum class Curve
    {
        Conic,
        Hyperbola
    };

    explicit ZUKSktExcentricityParam(ZUKString name, Curve curve = Curve::Conic);

    void SetEndAndTangentPoints(const double start[2], const double tangentsIntersection[2], const double end[2]);
    /// Makes it a hyperbola's, whose apex is the pointer.
    void SetFocusPoints(const double focus[2], const double centre[2]);

    HRESULT SetValue(const double* value, const Status* state) override;
    /// `E_UNEXPECTED` where the value would be infinite.
    HRESULT UpdateFromPosition(const double pos[2]) override;
    /// A typed value places the conic's shoulder or the hyperbola's apex, wherever the pointer is.
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
    /// While computed, a hyperbola's excentricity holds the apex on the axis.
    HRESULT GetLineData(double point[2], double vector[2]) const override;

private:
    struct Triangle
    {
        plexor::Vec2 start;
        plexor::Vec2 corner;
        plexor::Vec2 end;
    };
    struct Axis
    {
        plexor::Vec2 focus;
        plexor::Vec2 centre;
    };

    HRESULT MeasureHyperbola(const Axis& axis, plexor::Vec2 apex);
    HRESULT MeasureConic(const Triangle& triangle, plexor::Vec2 point);

    Curve _Curve;
    std::optional<Triangle> _Triangle;
    std::optional<Axis> _Axis;
};
