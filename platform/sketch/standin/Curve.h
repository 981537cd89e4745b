#pragma once

#include "sketch/standin/Supports.h"

#include <variant>

namespace plexor
{

/// An upright rectangle of the sketch plane.
struct Box
{
    Vec2 min;
    Vec2 max;
};

enum class CurveLimit
{
    Start,
    End
};

/// The geometry of a sketch curve as a plain value: a support, cut to an increasing range of parameters. A Curve is
/// never degenerate and always finite: whatever would make it so gives nothing instead.
class ZUK_EXPORT Curve
{
public:
    using Support = std::variant<LineSupport, CircleSupport, EllipseSupport, ParabolaSupport, HyperbolaSupport,
                                 ConicSupport, SplineSupport>;

    /// On a circle or an ellipse the arc runs counter-clockwise from t0 to t1, whatever their order; equal angles close
    /// it.
    static std::optional<Curve> Make(Support support, double t0, double t1);
    static std::optional<Curve> MakeSegment(Vec2 start, Vec2 end);
    static std::optional<Curve> MakeConic(const ConicConditions& conditions);

    const Support& GetSupport() const { return _Support; }
    template <class Kind>
    const Kind& As() const
    {
        return std::get<Kind>(_Support);
    }

    double GetFirstParameter() const { return _T0; }
    double GetLastParameter() const { return _T1; }
    Vec2 GetStart() const { return _Start; }
    Vec2 GetEnd() const { return _End; }
    const Box& GetBox() const { return _Box; }

    /// Whether the support is a circle or an ellipse.
    bool IsPeriodic() const;
    bool IsClosed() const;

    /// The point (order 0) or a derivative (1 to 3), also outside the range.
    Vec2 At(double t, int order = 0) const;

    /// The parameter of the nearest point of the whole support; on a periodic one it lies in [t0, t0 + 2 pi).
    double Invert(Vec2 point) const;

    /// To the piece between the ends.
    double GetDistance(Vec2 point) const;

    /// Negative when `to` lies before `from`.
    double GetLength(double from, double to) const;

    /// How many equal cells cut the range so finely that the curve turns but little in each.
    int GetCellCount() const;

    /// The same range and sense on another support of the same kind.
    std::optional<Curve> WithSupport(Support support) const;

    /// The same shape, turned and scaled so that it has these ends. A closed curve only slides.
    std::optional<Curve> StretchedBetween(Vec2 start, Vec2 end) const;

    /// One end goes to the foot of `point`. When it passes the other end of an open support, the sense reverses.
    std::optional<Curve> WithEndAt(CurveLimit end, Vec2 point) const;

private:
    Curve(Support support, double sense, double t0, double t1);

    static std::optional<Curve> Make(Support support, double sense, double t0, double t1);
    static std::optional<Curve> WithExactEnds(std::optional<Curve> curve, Vec2 start, Vec2 end);
    void ComputeBox();

    Support _Support;
    double _Sense; ///< 1 or -1: the support's parameter for the curve's parameter 1
    double _T0;
    double _T1;
    Vec2 _Start;
    Vec2 _End;
    Box _Box;
};

/// Whether a position is finite and small enough to compute with.
ZUK_EXPORT bool IsUsable(Vec2 position);

} // namespace plexor
