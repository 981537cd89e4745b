#pragma once

/// The kinds of candidate constraints. Those from `None` to `Coincident` are ranked, broadly in this order.
enum class ZUKSktConstraintType
{
    OnReferenceLine = -3, ///< on an axis, a typed coordinate's line or the direction line of a grip point
    Parameter = -2,       ///< on the locus of a value parameter
    Generated = -1,       ///< two candidates combined
    None = 0,             ///< a free position
    HorizontalAlignment = 1,
    VerticalAlignment = 2,
    NormalAtEndPoint = 3,
    OnSupport = 4, ///< on the unbounded support of a curve, or a line through a point
    OnCurve = 5,
    Perpendicular = 6,
    Parallel = 7, ///< for circles, concentric
    Internal = 8, ///< the shape's own: horizontal, vertical, a canonic angle
    Tangent = 9,
    Middle = 10,
    EndPoint = 11,
    Coincident = 12 ///< with a point, or the centre of a circle or an ellipse
};
