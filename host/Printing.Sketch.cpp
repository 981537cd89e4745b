/*
 * Prints a sketch as lines of text, one for each element or constraint. A curve's support selects
 * the Describe overload that turns it into a Row of a word and numbers; Print then adds the name,
 * the bound points and the construction mark. Lengths are printed as they are stored, angles in
 * degrees. The names must have been given beforehand, as nothing here makes one up.
 */
#include "Printing.h"

#include "Statement.h"
#include "sketch/standin/Sketch.h"

#include <ostream>

namespace plexor
{

namespace
{

/// One printed line, without its name and attributes.
struct Row
{
    const char* word;
    std::vector<double> numbers = {};

    Row& operator<<(double number)
    {
        numbers.push_back(number);
        return *this;
    }
    Row& operator<<(Vec2 position) { return *this << position.x() << position.y(); }
};

/// In [0, 360), also after rounding to the printed digits.
double Bearing(double angle)
{
    constexpr double Noise = 1e-9;
    // Adding a full turn first lifts negative angles down to -360: -90 becomes 270, and 450
    // becomes 90 by the remainder. What lies within the noise of a full turn is printed as 0, so
    // that 359.9999999999 does not come out as 360.
    const double degrees = std::fmod(angle / RadiansPerDegree + 360, 360);
    return degrees < Noise || degrees > 360 - Noise ? 0 : degrees;
}

Row Describe(const Curve& curve, const LineSupport&)
{
    return Row{"line"} << curve.GetStart() << curve.GetEnd();
}

Row Describe(const Curve& curve, const CircleSupport& circle)
{
    if (curve.IsClosed())
        return Row{"circle"} << circle.centre << circle.radius;

    const double from = Bearing(curve.GetFirstParameter());
    const double sweep = (curve.GetLastParameter() - curve.GetFirstParameter()) / RadiansPerDegree;
    // The end is the start plus the sweep and is not reduced, so it is never below the start for a
    // positive sweep: parameters from -90 to 90 degrees print as 270 and 450.
    return Row{"arc"} << circle.centre << circle.radius << from << from + sweep;
}

Row Describe(const Curve&, const EllipseSupport& ellipse)
{
    // Just the direction of the first axis is printed, as an angle; the second axis is square to
    // it.
    return Row{"ellipse"} << ellipse.centre << ellipse.a << ellipse.b << Bearing(AngleOf(ellipse.axis));
}

Row Describe(const Curve& curve, const ParabolaSupport& parabola)
{
    return Row{"parabola"} << parabola.apex << parabola.GetFocus() << curve.GetStart() << curve.GetEnd();
}

Row Describe(const Curve& curve, const HyperbolaSupport& hyperbola)
{
    return Row{"hyperbola"} << hyperbola.centre << hyperbola.a << hyperbola.b << Bearing(AngleOf(hyperbola.axis))
                            << curve.GetStart() << curve.GetEnd();
}

Row Describe(const Curve& curve, const ConicSupport&)
{
    Row row{"conic"};
    // Five points on a conic, no four of them in line, determine it, so its coefficients need not
    // be printed. The shares spread evenly over the parameter range: from 0 to 4 the curve is
    // taken at 0, 1, 2, 3 and 4. The first and last are its ends.
    for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0})
        row << curve.At(std::lerp(curve.GetFirstParameter(), curve.GetLastParameter(), share));
    return row;
}

Row Describe(const Curve&, const SplineSupport& spline)
{
    Row row{"spline"};
    for (const Vec2& point : spline.GetPoints())
        row << point;
    return row;
}

void Print(std::ostream& output, const SketchGeometry& geometry, const Row& row)
{
    output << row.word << ' ' << geometry.GetName();
    for (const double number : row.numbers)
        output << ' ' << Formatted(number);

    if (const auto* curve = ZUKSysDynamicCast<SketchCurve>(&geometry))
    {
        // Always in this order, whatever order the points were bound in. A role without a point is
        // left out, so a line bound at its end alone gets just `end=` and the name.
        for (const PointRole role : {PointRole::Start, PointRole::End, PointRole::Centre})
        {
            if (const SketchPoint* point = curve->GetPoint(role))
                output << ' ' << WordFor(role) << '=' << point->GetName();
        }
    }
    output << (geometry.IsConstruction() ? " construction\n" : "\n");
}

// Types without a word of their own are printed as `on`, so a new type that means something else
// needs its case here.
const char* TypeWord(ZUK2DCstType type)
{
    switch (type)
    {
    // clang-format off
    case ZUK2DCstType::Concentric:    return "concentric";
    case ZUK2DCstType::Parallel:      return "parallel";
    case ZUK2DCstType::Perpendicular: return "perpendicular";
    case ZUK2DCstType::Tangent:       return "tangent";
    case ZUK2DCstType::Horizontal:    return "horizontal";
    case ZUK2DCstType::Vertical:      return "vertical";
    case ZUK2DCstType::Middle:        return "middle";
    case ZUK2DCstType::Distance:      return "distance";
    case ZUK2DCstType::Angle:         return "angle";
    case ZUK2DCstType::Radius:        return "radius";
    case ZUK2DCstType::Length:        return "length";
    case ZUK2DCstType::MajorRadius:   return "major-radius";
    case ZUK2DCstType::MinorRadius:   return "minor-radius";
    default:                          return "on";
        // clang-format on
    }
}

void Print(std::ostream& output, const SketchConstraint& constraint)
{
    output << "constraint " << TypeWord(constraint.GetType()) << ' ' << constraint.GetFirst().GetName();
    if (const SketchGeometry* second = constraint.GetSecond())
        output << ' ' << second->GetName();
    // An angle is stored in radians, so a right angle is printed as 90. A constraint without a
    // value ends after its elements.
    if (const std::optional<double> value = constraint.GetValue())
        output << ' ' << Formatted(constraint.GetType() == ZUK2DCstType::Angle ? *value / RadiansPerDegree : *value);
    output << '\n';
}

} // namespace

const char* WordFor(PointRole role)
{
    // Whatever is neither start nor end counts as the centre. Scripts use the same words as
    // attribute keys, so a change here alters the input as well as the output.
    return role == PointRole::Start ? "start" : role == PointRole::End ? "end" : "centre";
}

void PrintSketch(std::ostream& output, const Sketch& sketch)
{
    // Points come in a pass of their own, so that a curve's attributes refer to points already
    // printed. Built-in elements are skipped in both passes.
    for (SketchGeometry* geometry : sketch.GetGeometries())
    {
        const auto* point = ZUKSysDynamicCast<SketchPoint>(geometry);
        if (point && !point->IsBuiltIn())
            Print(output, *point, Row{"point"} << point->GetPosition());
    }
    for (SketchGeometry* geometry : sketch.GetGeometries())
    {
        const auto* curve = ZUKSysDynamicCast<SketchCurve>(geometry);
        if (!curve || curve->IsBuiltIn())
            continue;
        // The generic lambda lets std::visit pick the overload for the support at hand; a new kind
        // of support does not compile until it has a Describe.
        const auto describe = [curve](const auto& support) { return Describe(curve->GetCurve(), support); };
        Print(output, *curve, std::visit(describe, curve->GetCurve().GetSupport()));
    }
    for (const SketchConstraint* constraint : sketch.GetConstraints())
        Print(output, *constraint);
}

} // namespace plexor
