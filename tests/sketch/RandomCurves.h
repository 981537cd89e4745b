/*
 * Supplies tests with random but repeatable curves. One engine with a fixed seed feeds the
 * positions, directions and lengths, so the results depend on the order of the calls: an extra
 * draw changes what comes after it. Add turns such draws into a curve of the wanted kind in the
 * object's own sketch, and SamplePoints turns a curve into points along its parameter range.
 */
#pragma once

#include "sketch/standin/Sketch.h"

#include <random>

namespace plexor
{

inline constexpr GeometryKind CurveKinds[] = {GeometryKind::Line,     GeometryKind::Circle,    GeometryKind::Ellipse,
                                              GeometryKind::Parabola, GeometryKind::Hyperbola, GeometryKind::Conic,
                                              GeometryKind::Spline};

/// Seeded positions and curves of about one size, in a sketch of their own.
class RandomCurves
{
public:
    explicit RandomCurves(double size) : _Size(size) {}

    Sketch& GetSketch() { return *_Sketch; }

    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_Engine); }
    double Length() { return _Size * Between(0.1, 1); }
    Vec2 Direction() { return UnitVector(Between(0, ZUK2PI)); }
    Vec2 Position() { return _Size * Vec2{Between(-1, 1), Between(-1, 1)}; }
    double ParameterOf(const Curve& curve) { return Between(curve.GetFirstParameter(), curve.GetLastParameter()); }

    SketchCurve& Add(GeometryKind kind)
    {
        const Vec2 at = Position();
        const Vec2 axis = Direction();
        const double a = Length();
        const double b = Length();
        // With t below zero and u above it, the range from t to u is never empty or reversed. It
        // spans at most 3 + 3 = 6, less than a full turn of about 6.28, so an arc cannot overlap
        // itself.
        const double t = Between(-3, -0.1);
        const double u = Between(0.1, 3);
        switch (kind)
        {
        case GeometryKind::Line:
            return *_Sketch->AddLine(at, Position());
        case GeometryKind::Circle:
            // The comparison doubles as a coin toss between a full circle and an arc.
            return a < b ? *_Sketch->AddCircle(at, a) : *_Sketch->AddArc(at, a, t, u);
        case GeometryKind::Ellipse:
            return *_Sketch->AddEllipse(at, axis, a, b);
        case GeometryKind::Parabola:
            return *_Sketch->AddParabola(at, axis, a);
        case GeometryKind::Hyperbola:
            return *_Sketch->AddHyperbola(at, axis, a, b, t, u);
        case GeometryKind::Conic:
            return AddConic();
        default:
            return *_Sketch->AddSpline({at, Position(), Position(), Position(), Position()});
        }
    }

private:
    SketchCurve& AddConic()
    {
        for (;;)
        {
            // Draws again when no conic comes back or when its box is too large: with a size of 1,
            // a box diagonal of 10 or more is turned down.
            SketchConic* conic = _Sketch->AddConic({Position(), Position(), Direction(), Direction(), {Position()}});
            if (conic && Distance(conic->GetBox().min, conic->GetBox().max) < 10 * _Size)
                return *conic;
        }
    }

    double _Size;
    std::mt19937 _Engine{20260412};
    ZUKHandle<Sketch> _Sketch = ZUKNew<Sketch>();
};

/// Evenly spaced in the parameter, ends included.
inline std::vector<Vec2> SamplePoints(const Curve& curve, double from, double to, int cells)
{
    std::vector<Vec2> points;
    // The bound is inclusive, so 4 cells give 5 points. At least one cell is needed, as zero would
    // divide by zero.
    for (int i = 0; i <= cells; ++i)
        points.push_back(curve.At(from + (to - from) * i / cells));
    return points;
}

inline std::vector<Vec2> SamplePoints(const Curve& curve, int cells)
{
    return SamplePoints(curve, curve.GetFirstParameter(), curve.GetLastParameter(), cells);
}

} // namespace plexor
