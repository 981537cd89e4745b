#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"

#include <optional>

/// Where a typed angle holds the pointer.
enum class ZUKSktAngleMode
{
    Ray = 0,           ///< on the ray from the origin
    Line = 1,          ///< on the whole line
    UnorientedLine = 2 ///< on the whole line, and values are kept modulo pi instead of 2 pi
};

/// The counter-clockwise angle from a reference direction to the direction from an origin to the pointer.
class ZUKSktAngleParam : public ZUKSktBasicParameter
{
    ZUK_CLASS(ZUKSktAngleParam, ZUKSktBasicParameter);

public:
    explicit ZUKSktAngleParam(ZUKString name);

    void SetAngleMode(ZUKSktAngleMode mode) { _AngleMode = mode; }
    /// One of the two may be null, and then stays as it is. The direction is a unit vector, at first (1, 0).
    HRESULT SetRefOriginAndVector(const double origin[2], const double dir[2]);
    /// `S_FALSE` and (1, 0) when neither was ever set.
    HRESULT GetRefVector(double dir[2]) const;
    /// The model line that the dimension will start from; null for the horizontal axis.
    HRESULT SetRefLine(IUnknown* line);
    /// `S_FALSE` when there is none.
    HRESULT GetRefLine(const IID& iid, IUnknown** out) const;

    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT UpdateFromPosition(const double pos[2]) override;
    HRESULT GetLineData(double point[2], double vector[2]) const override;
    HRESULT GetLimits(double range[2]) const override;
    /// The start angle of an arc gets no dimension.
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;

private:
    plexor::Vec2 GetReference() const { return _RefVector.value_or(plexor::Vec2(1, 0)); }
    double Wrap(double angle) const;
    HRESULT ReferToHorizontalAxis();

    ZUKBaseUnknown_var _RefLine;
    std::optional<plexor::Vec2> _Origin;
    std::optional<plexor::Vec2> _RefVector;
    ZUKSktAngleMode _AngleMode = ZUKSktAngleMode::Ray;
};
