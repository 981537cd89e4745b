#pragma once

#include "sketch/standin/SketchCurve.h"

namespace plexor
{

/// Keeps bound points in their places on their curves when one element changes, as far as that can be done without a
/// solver. A curve slides with its centre, and is stretched between its ends; each element changes at most once.
/// Everything is planned first, so that either the whole change happens or none of it.
class Rearrangement
{
public:
    /// False when the change would collapse a curve, shift the origin, or pull a point two ways.
    static bool Move(SketchPoint& point, Vec2 position);
    static bool Reshape(SketchCurve& curve, std::optional<Curve> geometry);

private:
    bool Plan(SketchPoint& point, Vec2 position);
    bool Plan(SketchCurve& curve, std::optional<Curve> geometry);
    bool PlanFollowers(bool lines);
    bool CarryOut();

    std::optional<Curve> Follow(const SketchCurve& curve) const;
    std::optional<Vec2> FindPlanned(const SketchPoint* point) const;
    bool IsPlanned(const SketchCurve* curve) const;

    std::vector<std::pair<SketchPoint*, Vec2>> _Points;
    std::vector<std::pair<SketchCurve*, Curve>> _Curves;
};

} // namespace plexor
