/*
 * Decides which constraints one or two geometries can carry, and measures those that are
 * dimensions. MakesSense puts the parents in order of kind and asks one of two tables, so a pair
 * is judged the same whichever parent comes first. GetValue stores no result: it reads the
 * parents' present geometry at each call, and relies on the type and parents having passed
 * MakesSense, which the constructor does not check. LinkToParents and UnlinkFromParents enter the
 * constraint in its parents' lists and take it out again, and have to be called in pairs.
 */
#include "sketch/standin/SketchConstraint.h"

#include "sketch/standin/LateTypes.h"
#include "sketch/standin/SketchCurve.h"

#include <algorithm>

using namespace plexor;

namespace
{

bool IsPoint(const SketchGeometry& geometry)
{
    return geometry.GetKind() == GeometryKind::Point;
}

bool IsLine(const SketchGeometry& geometry)
{
    return geometry.GetKind() == GeometryKind::Line;
}

// Wider than PointRole::Centre: a hyperbola has a centre in its geometry, although it takes no
// centre point.
bool HasCentre(const SketchGeometry& geometry)
{
    const GeometryKind kind = geometry.GetKind();
    return kind == GeometryKind::Circle || kind == GeometryKind::Ellipse || kind == GeometryKind::Hyperbola;
}

// The geometry must be a curve, because a point has no Curve to return. Callers test the kind
// first or rely on MakesSense.
const Curve& CurveOf(const SketchGeometry& geometry)
{
    return ZUKSysDynamicCast<SketchCurve>(&geometry)->GetCurve();
}

/// That of a line, or the axis of a conic.
std::optional<Vec2> DirectionOf(const SketchGeometry& geometry)
{
    switch (geometry.GetKind())
    {
    case GeometryKind::Line:
        return CurveOf(geometry).As<LineSupport>().direction;
    case GeometryKind::Ellipse:
        return CurveOf(geometry).As<EllipseSupport>().axis;
    case GeometryKind::Parabola:
        return CurveOf(geometry).As<ParabolaSupport>().axis;
    case GeometryKind::Hyperbola:
        return CurveOf(geometry).As<HyperbolaSupport>().axis;
    // Points, circles, splines and conics given by conditions have no direction here, so they
    // cannot be horizontal, vertical, parallel or at an angle to something.
    default:
        return std::nullopt;
    }
}

bool MakesSenseAlone(ZUK2DCstType type, const SketchGeometry& geometry)
{
    switch (type)
    {
    case ZUK2DCstType::Horizontal:
    case ZUK2DCstType::Vertical:
        return DirectionOf(geometry).has_value();
    case ZUK2DCstType::Length:
        return !IsPoint(geometry);
    case ZUK2DCstType::Radius:
        return geometry.GetKind() == GeometryKind::Circle;
    case ZUK2DCstType::MajorRadius:
    case ZUK2DCstType::MinorRadius:
        return geometry.GetKind() == GeometryKind::Ellipse;
    // Types that need two parents, such as Distance, end here. GetValue depends on that when it
    // dereferences the second parent.
    default:
        return false;
    }
}

/// `simpler` is the parent whose kind comes first: a point before a line, a line before any other curve.
bool MakesSenseBetween(ZUK2DCstType type, const SketchGeometry& simpler, const SketchGeometry& other)
{
    const bool bothDirected = DirectionOf(simpler) && DirectionOf(other);
    switch (type)
    {
    // A point may lie on anything, another point included. Without a point both must be of one
    // kind, such as two lines or two circles.
    case ZUK2DCstType::On:
        return IsPoint(simpler) || simpler.GetKind() == other.GetKind();
    // As the simpler parent comes first, a line in `other` leaves only a point or a line for
    // `simpler`. Two lines pass, a line and a circle do not.
    case ZUK2DCstType::Distance:
        return IsPoint(simpler) || IsLine(other);
    case ZUK2DCstType::Concentric:
        return (IsPoint(simpler) || HasCentre(simpler)) && HasCentre(other);
    case ZUK2DCstType::Angle:
    case ZUK2DCstType::Parallel:
        return bothDirected;
    // A line may be perpendicular to any curve, even one without a direction, such as a circle.
    case ZUK2DCstType::Perpendicular:
        return bothDirected || IsLine(simpler);
    // At least one of the two curves must be something other than a line: a line and a circle
    // pass, two lines do not.
    case ZUK2DCstType::Tangent:
        return !IsPoint(simpler) && !IsLine(other);
    case ZUK2DCstType::Middle:
    case ZUK2DCstType::Limits:
        return IsPoint(simpler) && !IsPoint(other);
    default:
        return false;
    }
}

// Parents of equal kind keep their order, as std::minmax returns (a, b) when neither is less. The
// pair holds references, so both geometries must outlive it.
std::pair<const SketchGeometry&, const SketchGeometry&> SimplerFirst(const SketchGeometry& a, const SketchGeometry& b)
{
    return std::minmax(a, b,
                       [](const SketchGeometry& x, const SketchGeometry& y) { return x.GetKind() < y.GetKind(); });
}

// Measures from one place on the simpler parent. For two lines that is the middle of the first one
// given, so swapping lines that are not parallel can change the result.
double MeasureDistance(const SketchGeometry& first, const SketchGeometry& second)
{
    const auto [simpler, other] = SimplerFirst(first, second);
    const Vec2 from = Midpoint(simpler.GetBox().min, simpler.GetBox().max); // a point, or the middle of a line
    if (IsPoint(other))
        return other.GetDistance(from);
    const Curve& curve = CurveOf(other);
    // Inverting and evaluating again ignores the ends of the curve. From (15, 3) to a line drawn
    // from (0, 0) to (10, 0) this gives 3, not the 5.83 to its nearer end.
    return Distance(curve.At(curve.Invert(from)), from);
}

} // namespace

ZUK_IMPLEMENTS(SketchConstraint, ZUKI2DConstraint);

SketchConstraint::SketchConstraint(ZUK2DCstType type, SketchGeometry& first, SketchGeometry* second)
    : _Type(type), _First(&first), _Second(second)
{
    SetLateType(late_type::constraint);
}

bool SketchConstraint::MakesSense(ZUK2DCstType type, const SketchGeometry& first, const SketchGeometry* second)
{
    if (!second)
        return MakesSenseAlone(type, first);

    const auto [simpler, other] = SimplerFirst(first, *second);
    const auto* curve = ZUKSysDynamicCast<SketchCurve>(&other);
    // With the simpler parent first, a centre point can only be in `simpler` and its curve in
    // `other`, so one comparison covers both orders of the arguments.
    if (&first == second || (curve && curve->GetPoint(PointRole::Centre) == &simpler))
        return false;
    return MakesSenseBetween(type, simpler, other);
}

std::optional<double> SketchConstraint::GetValue() const
{
    switch (_Type)
    {
    case ZUK2DCstType::Distance:
        return MeasureDistance(*_First, *_Second);
    // The turn between the directions has a sign, which std::abs drops: -pi/2 and pi/2 both read
    // as pi/2. Both directions exist, because MakesSense admits an angle only between two directed
    // parents.
    case ZUK2DCstType::Angle:
        return std::abs(DirectionOf(*_First).value().GetAngleTo(DirectionOf(*_Second).value()));
    case ZUK2DCstType::Length:
    {
        const Curve& curve = CurveOf(*_First);
        return curve.GetLength(curve.GetFirstParameter(), curve.GetLastParameter());
    }
    case ZUK2DCstType::Radius:
        return CurveOf(*_First).As<CircleSupport>().radius;
    case ZUK2DCstType::MajorRadius:
        return CurveOf(*_First).As<EllipseSupport>().a;
    case ZUK2DCstType::MinorRadius:
        return CurveOf(*_First).As<EllipseSupport>().b;
    default:
        return std::nullopt;
    }
}

// The parents list the constraint by plain pointer while it holds handles to them, so it has to
// leave those lists before it dies.
void SketchConstraint::LinkToParents()
{
    for (SketchGeometry* parent : {_First.Get(), _Second.Get()})
    {
        if (parent)
            parent->_Constraints.push_back(this);
    }
}

void SketchConstraint::UnlinkFromParents()
{
    for (SketchGeometry* parent : {_First.Get(), _Second.Get()})
    {
        if (!parent)
            continue;
        // The newest go first, so searching from the back keeps an axis with many constraints cheap.
        std::vector<SketchConstraint*>& constraints = parent->_Constraints;
        // The base of a reverse iterator is one past the element it refers to, hence the - 1. The
        // constraint must be in the list: a failed search would give a position before the
        // beginning.
        constraints.erase(std::find(constraints.rbegin(), constraints.rend(), this).base() - 1);
    }
}
