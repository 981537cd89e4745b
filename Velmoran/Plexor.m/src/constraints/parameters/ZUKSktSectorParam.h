#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"

#include <optional>

/// The angle that an arc sweeps from its start, negative when clockwise. While it is computed it holds the arc's end on
/// the circle; once typed it places that end.
class ZUKSktSectorParam : public ZUKSktBasicParameter
{
    ZUK_CLASS(ZUKSktSectorParam, ZUKSktBasicParameter);

public:
    explicit ZUKSktSectorParam(ZUKString name);

    /// `startDir` is a unit vector. A null centre or direction stays as it is; a null radius is forgotten.
    void SetSectorData(const double centre[2], const double startDir[2], const double* radius);
    /// The largest sweep in either sense. One outside (0, 2 pi) is logged and leaves none, which reads as 0.
    void SetMaxValue(double max);
    double GetMaxValue() const { return _Max; }
    /// Takes the other arc between the same ends, unless the value was typed. Nobody is told.
    void InvertValue();
    bool IsPositive() const { return _Value >= 0; }

    /// These two answer `S_FALSE` for a sweep beyond the maximum, and keep the value.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT UpdateFromPosition(const double pos[2]) override;

    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
    /// The ray of a typed sector, as long as the radius is free. With a radius the end is one point and has no locus:
    /// the grid or another candidate would slide it along the ray, and the arc would leave its start.
    HRESULT GetLineData(double point[2], double vector[2]) const override;
    HRESULT GetCircleData(double centre[2], double* radius) const override;
    HRESULT GetLimits(double range[2]) const override;
    /// The dimension lies between two new construction lines from the centre to the arc's ends.
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;

private:
    bool HasFrame() const { return _Centre && _StartDir; }
    bool SlidesOnRay() const;
    bool ExceedsMax(double sector) const;
    HRESULT PlaceAtArcEnd();

    std::optional<plexor::Vec2> _Centre;
    std::optional<plexor::Vec2> _StartDir;
    std::optional<double> _Radius;
    double _Max = 0;
};
