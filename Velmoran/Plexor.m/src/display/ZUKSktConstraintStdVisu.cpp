/*
 * Builds the pictures of candidate constraints from extension lines and symbols. The builders for
 * pairs sort the two elements by type and pass them, according to the kind, to a narrower builder,
 * which reads their geometry, finds the point where the constraint acts, extends the elements to
 * it and puts the symbol there. Two empty results must be kept apart: an optional without value
 * means wrong types or a missing parent, a null Rep means that nothing is drawn. The class has no
 * data of its own, so no order of calls is needed.
 */
#include "display/ZUKSktConstraintStdVisu.h"

#include "constraints/ZUKSktBaseDirectionConstraint.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKI2DGeometricOperators.h>
#include <ZUKLog.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSktCstSymbolRep.h>
#include <ZUKSktGraphicRepToolbox.h>
#include <ZUKString.h>

#include <algorithm>

using namespace plexor;
using namespace plexor::parent;

namespace
{

using Kind = ZUKSktConstraintType;
using Rep = ZUKSktConstraintStdVisu::Rep;

constexpr const char* BadModelDefinition = "Bad Model definition for geometry";

/// The segment from the nearer end to a point of the line's support; null when the point lies between the ends.
Rep Prolong(const CurveEnds& ends, Vec2 point)
{
    // Both differences point the same way only if the point is outside the segment. For ends at 0
    // and 4 on an axis, a point at 6 gives (-6)(-2) = 12 and a line from 4 to 6; a point at 1
    // gives -3 and one at an end gives 0, so null. The negated form also turns away NaN.
    if (!(Dot(ends.start - point, ends.end - point) > 0))
        return nullptr;
    return ZUKNewGraphic<ZUK2DLineRep>(ends.NearerTo(point), point);
}

/// The range to draw so that the curve reaches the point; no value when it does already.
std::optional<ParamRange> FindMissingPiece(QVDCurve2D& curve, Vec2 point)
{
    const std::optional<double> t = ParameterOf(curve, point);
    const std::optional<ParamRange> range = RangeOf(curve);
    if (!t || !range || (range->start <= *t && *t <= range->end))
        return std::nullopt;

    const std::optional<double> period = PeriodOf(curve);
    // An open curve grows from the limit that was passed, smaller parameter first. For a range of
    // 0 to 1, 1.5 gives 1 to 1.5 and -0.5 gives -0.5 to 0.
    if (!period)
        return *t > range->end ? ParamRange{range->end, *t} : ParamRange{*t, range->start};
    // The range may run past the period, and the parameter may be given in either turn.
    const double turns = std::floor((*t - range->start) / *period);
    // Compares the parameter after moving it into the period that begins at range->start. With a
    // range of 5 to 7 and a period of 6.28, 0.5 has turns = -1 and becomes 6.78, which is on the
    // arc; 2 becomes 8.28, which is not.
    if (*t - turns * *period <= range->end)
        return std::nullopt;
    // Covers the whole rest of the period, not just the part up to the point: in the example, 7 to
    // 11.28.
    return ParamRange{range->end, range->start + *period};
}

/// No value for a line that reaches beyond the model.
std::optional<Vec2> FindMiddle(QVDLine2D* line)
{
    const auto isOutside = [](Vec2 point)
    { return std::max(std::abs(point.x()), std::abs(point.y())) > Tolerances::GetModelSize(); };
    const auto ends = ReadEnds(line);
    // One end beyond the limit is enough to drop the middle; CreateParallelRep then falls back on
    // the other line or on the given position.
    if (!ends || isOutside(ends->start) || isOutside(ends->end))
        return std::nullopt;
    return ends->Middle();
}

/// A point that shows on which side of the corner most of the line lies. `onTie` is the end that wins a draw.
Vec2 FindLegPoint(QVDLine2D* element, const Line2& line, Vec2 corner, Vec2 CurveEnds::*onTie)
{
    const auto ends = ReadEnds(element);
    // Without ends no side is longer, so any point of the line but the corner will do. The corner
    // itself would give the symbol a leg without direction.
    if (!ends)
        return Coincide(line.origin, corner) ? line.At(1) : line.origin;
    // Squared distances are enough to compare. With ends at 0 and 10 and the corner at 3, 9
    // against 49 picks the end at 10.
    const double toStart = Distance2(ends->start, corner);
    const double toEnd = Distance2(ends->end, corner);
    if (toStart == toEnd)
        return *ends.*onTie;
    return toStart > toEnd ? ends->start : ends->end;
}

/// Where two curves touch, with their common direction there; or else what to report.
struct Contact
{
    // Has no value on failure. Test it before using `failure`, which is filled in either way.
    std::optional<Line2> tangent;
    const char* failure;
};

/// The points that an intersection service writes.
struct Solutions
{
    int count = 0;
    double points[4] = {};

    // A line that touches one of these curves meets it once, so no solution or two count as
    // failure. The direction is the line's own, since the line is the tangent.
    Contact OnLine(const Line2& line, HRESULT result, const char* failure) const
    {
        return {SUCCEEDED(result) && count == 1 ? std::optional(Line2{Vec2(points), line.dir}) : std::nullopt, failure};
    }
};

// The unnamed pointer serves only to select the overload. Ellipse and hyperbola both come as
// CentralConic, so the data alone could not tell them apart.
Contact FindContact(const Circle2& first, QVDCircle2D*, const Circle2& second)
{
    Solutions found;
    Geometry::IntersectCirCir(first.centre.data(), first.radius, second.centre.data(), second.radius, found.count,
                              found.points);
    Contact contact{std::nullopt, "CIR/CIR Tangency Failure"};
    const Vec2 point(found.points);
    // Unlike the line overloads, this one also accepts two solutions and takes the first. The test
    // against the centre keeps a zero vector from Normalized. Circles at (0,0) with radius 2 and
    // at (5,0) with radius 3 touch at (2,0), where the tangent is vertical.
    if ((found.count == 1 || found.count == 2) && point != first.centre)
        contact.tangent = Line2{point, Perpendicular(Normalized(point - first.centre))};
    return contact;
}

Contact FindContact(const Line2& line, QVDCircle2D*, const Circle2& circle)
{
    Solutions found;
    const HRESULT result = Geometry::IntersectLnCir(line.origin.data(), line.dir.data(), circle.centre.data(),
                                                    circle.radius, found.count, found.points);
    return found.OnLine(line, result, "LN/CIR Tangency Failure");
}

Contact FindContact(const Line2& line, QVDEllipse2D*, const CentralConic& ellipse)
{
    Solutions found;
    const HRESULT result =
        Geometry::IntersectLnEll(line.origin.data(), line.dir.data(), ellipse.centre.data(), ellipse.angle,
                                 ellipse.across, ellipse.along, found.count, found.points);
    return found.OnLine(line, result, "LN/ELL Tangency Failure");
}

Contact FindContact(const Line2& line, ZUKI2DHyperbola*, const CentralConic& hyperbola)
{
    Solutions found;
    const HRESULT result =
        Geometry::IntersectLnHyp(line.origin.data(), line.dir.data(), hyperbola.centre.data(), hyperbola.angle,
                                 hyperbola.along, hyperbola.across, found.count, found.points);
    return found.OnLine(line, result, "LN/HYP Tangency Failure");
}

Contact FindContact(const Line2& line, ZUKI2DParabola*, const Parabola& parabola)
{
    Solutions found;
    const HRESULT result = Geometry::IntersectLnPar(line.origin.data(), line.dir.data(), parabola.apex.data(),
                                                    parabola.focus.data(), found.count, found.points);
    return found.OnLine(line, result, "LN/PAR Tangency Failure");
}

/// Two elements, each of which should be a line or else a `Curve`.
template <class Curve>
struct Pair
{
    // The lines must stay declared before the curves: members are initialised in order of
    // declaration, and each curve tests its line. An element found to be a line is not queried as
    // a curve, so at most one of its two handles is set.
    Pair(IUnknown* first, IUnknown* second)
        : firstLine(As<QVDLine2D>(first)),
          secondLine(As<QVDLine2D>(second)),
          firstCurve(firstLine ? nullptr : As<Curve>(first)),
          secondCurve(secondLine ? nullptr : As<Curve>(second))
    {
    }

    bool IsComplete() const { return (firstLine || firstCurve) && (secondLine || secondCurve); }
    QVDLine2D* AnyLine() const { return firstLine ? firstLine : secondLine; }
    Curve* AnyCurve() const { return firstCurve ? firstCurve : secondCurve; }

    ZUKHandle<QVDLine2D> firstLine;
    ZUKHandle<QVDLine2D> secondLine;
    ZUKHandle<Curve> firstCurve;
    ZUKHandle<Curve> secondCurve;
};

} // namespace

Rep ZUKSktConstraintStdVisu::CreateExtensionRep(Vec2 point, IUnknown* parent) const
{
    if (!parent)
    {
        ReportError(" Impossible Geometry Extension request, input is nil.");
        return nullptr;
    }
    if (ReadLine(parent))
    {
        const auto ends = ReadEnds(parent);
        return ends ? Prolong(*ends, point) : nullptr;
    }

    const auto curve = ZUKQuery<QVDCurve2D>(parent);
    const std::optional<ParamRange> piece = curve ? FindMissingPiece(*curve, point) : std::nullopt;
    ZUKHandle<ZUKI2DGeometricOperators> operators;
    // The piece is tested first, so the operators are fetched only when there is something to
    // draw.
    if (!piece || FAILED(ZUKSketchDataToolbox::GetSketchGeometricOperators(parent, operators.Out())))
        return nullptr;
    const double range[] = {piece->start, piece->end};
    return Rep(ZUKSktGraphicRepToolbox::Create2DRepForCurve(curve, operators, range, nullptr));
}

template <class First, class Second>
Rep ZUKSktConstraintStdVisu::CreateTangencyRep(First* first, Second* second) const
{
    if (!HasParents(first, second))
        return nullptr;
    const auto firstData = Read(first);
    const auto secondData = Read(second);
    // The static type of `second` picks the FindContact overload, so `first` has to be a line, or
    // a circle when `second` is one. If either cannot be read, no intersection is tried.
    const Contact contact = firstData && secondData ? FindContact(*firstData, second, *secondData)
                                                    : Contact{std::nullopt, BadModelDefinition};
    if (!contact.tangent)
    {
        ReportGeometry(first, second, contact.failure);
        return nullptr;
    }

    const Line2& tangent = *contact.tangent;
    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    AddMeeting(*bag, tangent.origin, first, second)
        .CreateParallelSymbol(tangent.origin.data(), tangent.dir.data(), IsUnauthorized());
    return bag;
}

std::optional<Rep> ZUKSktConstraintStdVisu::CreateCurveCurveCstRep(IUnknown* first, IUnknown* second, Kind kind,
                                                                   Vec2 position) const
{
    const Pair<QVDCircle2D> pair(first, second);
    if (!HasParents(first, second) || !pair.IsComplete())
        return std::nullopt;

    const bool twoLines = !pair.AnyCurve();
    const bool twoCircles = !pair.AnyLine();
    if (kind == Kind::OnSupport)
        return CreateCommonSupportRep(first, second);
    // A line perpendicular to a circle runs through its centre, so this pair is shown as a
    // coincidence there.
    if (kind == Kind::Perpendicular)
        return twoLines ? CreatePerpendicularRep(pair.firstLine, pair.secondLine)
                        : CreateCoincidenceRep(pair.AnyLine(), pair.AnyCurve());
    // Two lines have no curve to offer, so HasParents in CreateTangencyRep reports a missing
    // parent and the result is null.
    if (kind == Kind::Tangent)
        return twoCircles ? CreateTangencyRep(pair.firstCurve.Get(), pair.secondCurve.Get())
                          : CreateTangencyRep(pair.AnyLine(), pair.AnyCurve());
    if (kind == Kind::Parallel && twoLines)
        return CreateParallelRep(pair.firstLine, pair.secondLine, position);

    const auto circle = ReadCircle(pair.firstCurve);
    // Parallel circles are concentric ones, marked at the centre of the first. A line with a
    // circle ends here with a null Rep.
    if (kind != Kind::Parallel || !twoCircles || !circle)
        return Rep();
    auto symbol = ZUKNewGraphic<ZUKSktCstSymbolRep>();
    symbol->CreateCocentricSymbol(circle->centre.data(), nullptr, IsUnauthorized());
    return symbol;
}

/// Bridges the gap between two curves that share their support, unless they overlap.
Rep ZUKSktConstraintStdVisu::CreateCommonSupportRep(IUnknown* first, IUnknown* second) const
{
    const auto curve = ZUKQuery<QVDCurve2D>(first);
    const auto ends = ReadEnds(second);
    // One end of the second on the first curve is enough to leave out the bridge. With a first
    // segment from 0 to 4 and a second from 6 to 9 neither end is, and the line from 4 to 6 is
    // drawn.
    if (!curve || !ends || Geometry::IsPointOnCurve(curve, ends->start) == S_OK ||
        Geometry::IsPointOnCurve(curve, ends->end) == S_OK)
        return nullptr;
    return CreateExtensionRep(ends->start, first);
}

template <class Conic>
std::optional<Rep> ZUKSktConstraintStdVisu::CreateLineConicCstRep(IUnknown* first, IUnknown* second, Kind kind) const
{
    const Pair<Conic> pair(first, second);
    if (!HasParents(first, second) || !pair.IsComplete())
        return std::nullopt;
    if (kind != Kind::Tangent)
        return Rep();
    // IsComplete also lets two conics through, for which FindContact has no overload.
    if (!pair.AnyLine())
    {
        ReportError(" Impossible ZUKRep::AddChild.");
        return Rep();
    }
    return CreateTangencyRep(pair.AnyLine(), pair.AnyCurve());
}

std::optional<Rep> ZUKSktConstraintStdVisu::CreateLineEllipseCstRep(IUnknown* first, IUnknown* second, Kind kind) const
{
    return CreateLineConicCstRep<QVDEllipse2D>(first, second, kind);
}

std::optional<Rep> ZUKSktConstraintStdVisu::CreateLineParabolaCstRep(IUnknown* first, IUnknown* second, Kind kind) const
{
    return CreateLineConicCstRep<ZUKI2DParabola>(first, second, kind);
}

std::optional<Rep> ZUKSktConstraintStdVisu::CreateLineHyperbolaCstRep(IUnknown* first, IUnknown* second,
                                                                      Kind kind) const
{
    return CreateLineConicCstRep<ZUKI2DHyperbola>(first, second, kind);
}

Rep ZUKSktConstraintStdVisu::CreateLineCrvCstRep(QVDLine2D* line, QVDCurve2D* curve, Kind kind) const
{
    if (!HasParents(line, curve))
        return nullptr;
    // The candidate itself supplies the point and the direction, so no intersection with the
    // general curve is needed.
    const std::optional<Line2> locus = GetLineLocus();
    if (!locus)
    {
        ZUKSysLogAbend(">> FATAL ERROR in ZUKSktConstraintStdVisu::CreateLineCrvCstRep, no dir cst description.\n");
        return nullptr;
    }

    const Vec2 point = locus->origin;
    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    ZUKSktCstSymbolRep& symbol = AddMeeting(*bag, point, line, curve);
    if (kind == Kind::Perpendicular)
        symbol.CreatePerpendSymbol(locus->At(-1).data(), point.data(), (point - Perpendicular(locus->dir)).data(),
                                   IsUnauthorized());
    else if (kind == Kind::Tangent)
        symbol.CreateParallelSymbol(point.data(), locus->dir.data(), IsUnauthorized());
    return bag;
}

Rep ZUKSktConstraintStdVisu::CreateConcentricRep(QVDPoint2D* point, IUnknown* access, Kind kind) const
{
    const auto position = ReadPoint(point);
    if (!HasParents(point, access) || !position)
        return nullptr;

    // Both alignments are drawn alike, as a plain line between the two points without a symbol.
    if (kind == Kind::HorizontalAlignment || kind == Kind::VerticalAlignment)
    {
        const auto aligned = ReadPoint(access);
        return aligned ? ZUKNewGraphic<ZUK2DLineRep>(*position, *aligned) : nullptr;
    }
    if (kind != Kind::OnSupport || !(ReadLine(access) || ReadCircle(access)))
        return nullptr;

    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    bag->AddChild(CreateExtensionRep(*position, access));
    bag->AddNew<ZUKSktCstSymbolRep>().CreateCocentricSymbol(position->data(), nullptr, IsUnauthorized());
    return bag;
}

Rep ZUKSktConstraintStdVisu::CreateParallelRep(QVDLine2D* first, QVDLine2D* second, Vec2 position) const
{
    const auto firstLine = ReadLine(first);
    const auto secondLine = ReadLine(second);
    if (!firstLine || !secondLine)
    {
        // Names the element that could not be read, or the first if neither could.
        ReportGeometry(firstLine ? second : first, nullptr, BadModelDefinition);
        return nullptr;
    }

    // The connector stands where the lines are: by their middles, as far as they have any.
    const std::optional<Vec2> firstMiddle = FindMiddle(first);
    const std::optional<Vec2> secondMiddle = FindMiddle(second);
    // With segments (0,0)-(4,0) and (6,2)-(8,2), the middles (2,0) and (7,2) give (4.5,1).
    const Vec2 near = firstMiddle && secondMiddle ? Midpoint(*firstMiddle, *secondMiddle)
                                                  : firstMiddle.value_or(secondMiddle.value_or(position));
    // Both feet are dropped from the same point, so the connector between parallel lines is at
    // right angles to them. In the example they are (4.5,0) and (4.5,2), the extensions start at x
    // = 4 and x = 6, and the symbol sits at (4.5,1).
    const Vec2 onFirst = firstLine->Foot(near);
    const Vec2 onSecond = secondLine->Foot(near);

    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    bag->AddNew<ZUK2DLineRep>(onFirst, onSecond);
    bag->AddChild(CreateExtensionRep(onFirst, first));
    bag->AddChild(CreateExtensionRep(onSecond, second));
    bag->AddNew<ZUKSktCstSymbolRep>().CreateParallelSymbol(Midpoint(onFirst, onSecond).data(), firstLine->dir.data(),
                                                           IsUnauthorized());
    return bag;
}

Rep ZUKSktConstraintStdVisu::CreatePerpendicularRep(QVDLine2D* first, QVDLine2D* second) const
{
    const auto firstLine = ReadLine(first);
    const auto secondLine = ReadLine(second);
    if (!firstLine || !secondLine)
        return nullptr;

    int count = 0;
    Vec2 corner;
    // A failed call is reported but does not return here; the count decides, and anything but a
    // single point gives null.
    if (Geometry::IntersectLnLn(firstLine->origin.data(), firstLine->dir.data(), secondLine->origin.data(),
                                secondLine->dir.data(), count, corner.data()) != S_OK)
        ReportGeometry(first, second, "No Intersection");
    if (count != 1)
        return nullptr;

    const Vec2 firstLeg = FindLegPoint(first, *firstLine, corner, &CurveEnds::start);
    const Vec2 secondLeg = FindLegPoint(second, *secondLine, corner, &CurveEnds::end);
    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    // The lines were intersected by origin and direction, without regard to their ends, so the
    // corner may lie off both segments; the extensions close those gaps.
    AddMeeting(*bag, corner, first, second)
        .CreatePerpendSymbol(firstLeg.data(), corner.data(), secondLeg.data(), IsUnauthorized());
    return bag;
}

Rep ZUKSktConstraintStdVisu::CreateCoincidenceRep(QVDLine2D* line, QVDCircle2D* circle) const
{
    const auto data = ReadCircle(circle);
    if (!data || !ReadLine(line))
        return nullptr;

    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    // Only the line is extended, since the centre is not a point that the circle itself could
    // reach.
    bag->AddChild(CreateExtensionRep(data->centre, line));
    bag->AddNew<ZUKSktCstSymbolRep>().CreateCoincidenceSymbol(data->centre.data(), nullptr, IsUnauthorized());
    return bag;
}

std::optional<Line2> ZUKSktConstraintStdVisu::GetLineLocus() const
{
    const auto* const candidate = ZUKSysDynamicCast<ZUKSktBaseDirectionConstraint>(GetImpl());
    Line2 locus;
    // A candidate of another class is no error at this level; CreateLineCrvCstRep is the one that
    // reports it.
    if (!candidate || candidate->GetLineData(locus.origin.data(), locus.dir.data()) != S_OK)
        return std::nullopt;
    return locus;
}

ZUKSktCstSymbolRep& ZUKSktConstraintStdVisu::AddMeeting(ZUK2DBagRep& bag, Vec2 point, IUnknown* first,
                                                        IUnknown* second) const
{
    // Either call returns null when its element already reaches the point, and that null is passed
    // on to AddChild.
    bag.AddChild(CreateExtensionRep(point, first));
    bag.AddChild(CreateExtensionRep(point, second));
    return bag.AddNew<ZUKSktCstSymbolRep>();
}

bool ZUKSktConstraintStdVisu::HasParents(const IUnknown* first, const IUnknown* second) const
{
    if (!first || !second)
        ReportError(" Parents are invalid.");
    return first && second;
}

void ZUKSktConstraintStdVisu::ReportError(const char* what) const
{
    // The text follows directly after the full stop, which is why the callers' messages begin with
    // a space or a line break.
    ZUKSysLogAbend(">> Vistrel Internal ERROR << Invalid Graphic Rep management for %30s constraint.%s\n",
                   GetImpl()->IsA(), what);
}

void ZUKSktConstraintStdVisu::ReportGeometry(const IUnknown* first, const IUnknown* second, const char* reason) const
{
    // A null element prints as an empty name; CreateParallelRep relies on this when it reports a
    // single line.
    const auto nameOf = [](const IUnknown* element) { return element ? element->GetImpl()->IsA() : ""; };
    // The formatted string is a temporary that lives until ReportError has returned, so its
    // c_str() stays valid during the call.
    ReportError(
        ZUKFormat("\n Invalid geomtry configuration [%30s/%30s]:%80s.", nameOf(first), nameOf(second), reason).c_str());
}
