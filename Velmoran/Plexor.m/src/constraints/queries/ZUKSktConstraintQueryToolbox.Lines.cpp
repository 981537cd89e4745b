/*
 * Looks for constraints between the shape being sketched and an existing line or axis. LineSearch
 * reads the line into `_Line` and tests the shape's points against its ends, middle, support and
 * normals, and the shape's lines, circles and conics for parallelism, right angles or tangency.
 * Curve tests use a slack measured by moving the pointer a little and seeing how much the shape's
 * geometry changes. AxisSearch offers nothing but the support.
 */
#include "constraints/queries/CandidateSearch.h"

using namespace plexor;

namespace
{

/// An access that follows the pointer faster than this many times over is too jumpy to go by.
constexpr double MaxLeverage = 10;

bool IsInModel(Vec2 point)
{
    return IsOutOfModelSize(point.x(), point.y()) == 0;
}

struct Ellipse2
{
    Vec2 centre;
    double angle = 0;
    double minor = 0;
    double major = 0;
};

class LineSearch final : public CandidateSearch
{
public:
    LineSearch(QVDLine2D* line, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(line, model, manager), _Source(line)
    {
    }

private:
    HRESULT ReadElement() override { return _Source->GetLineData(_Line.origin.data(), _Line.dir.data()); }
    // One constraint with a line can leave the shape free to take another, so the search goes on
    // whatever the first one was.
    bool GoesOnAfter(const ZUKSktConstraint&) const override { return true; }
    bool SearchPointAccess(Vec2 point) override;
    bool SearchCurveAccess() override;

    bool FindMiddle(const CurveEnds& ends, Vec2 point);
    bool IsBetween(const CurveEnds& ends, Vec2 point) const;
    bool IsOnNormal(const CurveEnds& ends, Vec2 point) const;

    bool SearchLineAccess(const Line2& line);
    double RadialSlack(const Circle2& circle) const;
    std::optional<Ellipse2> EllipseAt(Vec2 pos) const;
    double RadialSlack(const Ellipse2& ellipse) const;
    bool ComputeLineEllipseCst(Ellipse2 ellipse, double slack);
    bool ComputeLineParabolaCst();
    bool ComputeLineHyperbolaCst();

    QVDLine2D* const _Source;
    Line2 _Line;
};

bool LineSearch::SearchPointAccess(Vec2 point)
{
    // The foot lies on the unbounded line, so this also holds beyond the ends.
    const bool onSupport = IsNear(point, _Line.Foot(point));
    const auto ends = ReadEnds(_Element);
    if (!ends)
        return onSupport && Offer(Kind::OnSupport);

    // Ends and middle lie on the line too, so they must be tried before OnCurve, which would
    // otherwise take their place.
    if (MayTouch(_Line.DistanceTo(point)) && (FindLimPointOnCurve(*ends, point) || FindMiddle(*ends, point)))
        return true;
    if (onSupport && ((IsBetween(*ends, point) && Offer(Kind::OnCurve)) || Offer(Kind::OnSupport)))
        return true;
    return _OnFirstAccess && IsOnNormal(*ends, point) && Offer(Kind::NormalAtEndPoint);
}

bool LineSearch::FindMiddle(const CurveEnds& ends, Vec2 point)
{
    // A line with an end outside the model size is in effect unbounded, and its middle would mean
    // nothing.
    return IsInReach(ends.Middle(), point) && IsInModel(ends.start) && IsInModel(ends.end) &&
           OfferInReach(Kind::Middle);
}

bool LineSearch::IsBetween(const CurveEnds& ends, Vec2 point) const
{
    // Between the ends the two projections have opposite signs. On a line from (0, 0) to (10, 0),
    // x = 4 gives 4 * -6 = -24 and is inside, x = 12 gives 12 * 2 = 24 and is outside; an end
    // itself gives 0 and counts as inside.
    return Dot(point - ends.start, _Line.dir) * Dot(point - ends.end, _Line.dir) <= 0;
}

bool LineSearch::IsOnNormal(const CurveEnds& ends, Vec2 point) const
{
    const auto isOnNormalAt = [&](Vec2 root) {
        return IsNear(Line2{root, Perpendicular(_Line.dir)}.Foot(point), point) && IsInModel(root);
    };
    return isOnNormalAt(ends.start) || isOnNormalAt(ends.end) || (isOnNormalAt(ends.Middle()) && OffersMiddleNormal());
}

bool LineSearch::SearchCurveAccess()
{
    // Goes from lines through circles and ellipses to the other conics. An access that yields no
    // curve of one type, or whose offer is declined, falls through to the next.
    if (const auto line = LineAt(_Pointer); line && SearchLineAccess(*line))
        return true;
    if (const auto circle = CircleAt(_Pointer); circle && ComputeLineCircleCst(_Line, *circle, RadialSlack(*circle)))
        return true;
    if (const auto ellipse = EllipseAt(_Pointer); ellipse && ComputeLineEllipseCst(*ellipse, RadialSlack(*ellipse)))
        return true;
    return ComputeLineParabolaCst() || ComputeLineHyperbolaCst();
}

/// The angular tolerance is the angle by which the shape's line turns when the pointer moves sideways.
bool LineSearch::SearchLineAccess(const Line2& line)
{
    // Absolute values make the test independent of the sense of both unit directions. A small sine
    // means nearly parallel, a small cosine nearly perpendicular.
    const double sine = std::abs(Cross(_Line.dir, line.dir));
    const double cosine = std::abs(Dot(_Line.dir, line.dir));

    double slack = Tolerances::GetAngle();
    if (const auto turned = LineBeside(line, FirstSampleOffset()))
    {
        // An acute angle is less than its tangent, which rules out most lines without an arc tangent.
        const double across = std::abs(Cross(line.dir, turned->dir));
        const double along = Dot(line.dir, turned->dir);
        // With a sine of 0.5, `along` 0.999 and `across` 0.035, 0.4995 exceeds 0.035 and the line
        // is dropped: it is further from both parallel and perpendicular than the slack. If
        // `along` is not positive nothing is dropped here.
        if (std::min(sine, cosine) * along > across)
            return false;
        slack = std::atan2(across, along);
    }

    // The support needs the same small angle as Parallel, so it is reached only when Parallel was
    // not accepted.
    return (sine < slack && Offer(Kind::Parallel)) || (cosine < slack && Offer(Kind::Perpendicular)) ||
           (sine < slack && IsNear(line.origin, _Line.Foot(line.origin)) && Offer(Kind::OnSupport));
}

/// By how much the radius changes when the pointer moves by a tolerance along one diagonal, or else the other.
double LineSearch::RadialSlack(const Circle2& circle) const
{
    const auto first = CircleAt(_Pointer + Vec2(_Tolerance, _Tolerance));
    if (!first)
        return _Tolerance;

    const double limit = MaxLeverage * _Tolerance;
    const double change = std::abs(circle.radius - first->radius);
    // With a tolerance of 0.1, a change of 0.14 is used as it is, while one of 3 exceeds the limit
    // of 1 and falls back to 0.1.
    if (change >= _Tolerance)
        return change <= limit ? change : _Tolerance;

    // The first diagonal may run almost along the circle and hide how fast the radius follows the
    // pointer, so a small change is compared with that along the other diagonal.
    const auto second = CircleAt(_Pointer + Vec2(-_Tolerance, _Tolerance));
    const double otherChange = second ? std::abs(circle.radius - second->radius) : 0;
    if (change < otherChange && otherChange < limit)
        return otherChange;
    return change >= Tolerances::GetResolution() ? change : _Tolerance;
}

std::optional<Ellipse2> LineSearch::EllipseAt(Vec2 pos) const
{
    Ellipse2 ellipse;
    const HRESULT result = _Shape->GetEllipseData(_Access, pos.data(), ellipse.centre.data(), &ellipse.angle,
                                                  &ellipse.minor, &ellipse.major);
    return result == S_OK ? std::optional(ellipse) : std::nullopt;
}

/// By how much a radius changes when the pointer moves outwards by a tolerance.
double LineSearch::RadialSlack(const Ellipse2& ellipse) const
{
    const Vec2 radial = _Pointer - ellipse.centre;
    // On the centre no direction leads outwards, and normalizing a zero vector would fail, so the
    // sample is taken upwards.
    const Vec2 outwards = Norm(radial) > Tolerances::GetEpsilon() ? Normalized(radial) : Vec2(0, 1);
    const auto grown = EllipseAt(_Pointer + _Tolerance * outwards);
    if (!grown)
        return _Tolerance;

    const double change = std::max(std::abs(grown->major - ellipse.major), std::abs(grown->minor - ellipse.minor));
    // A change too small to measure would leave no slack at all, and too large a one would accept
    // nearly any line; both fall back to the tolerance.
    return change >= Tolerances::GetResolution() && change <= MaxLeverage * _Tolerance ? change : _Tolerance;
}

bool LineSearch::ComputeLineEllipseCst(Ellipse2 ellipse, double slack)
{
    // Makes `major` the larger radius, as the tests below assume. The quarter turn goes with the
    // swap and keeps the ellipse the same.
    if (ellipse.minor > ellipse.major)
        ellipse = {ellipse.centre, ellipse.angle + ZUKPI / 2, ellipse.major, ellipse.minor};

    const double distance = _Line.DistanceTo(ellipse.centre);
    // A tangent lies between the minor and the major radius away from the centre. With radii 2 and
    // 5 and a slack of 0.1, a distance of 6 is rejected at once, while 3 needs the tests below.
    if (!(distance > ellipse.minor - slack && distance < ellipse.major + slack))
        return false;

    const Vec2 axis = UnitVector(ellipse.angle);
    const double zero = Tolerances::GetEpsilonWithScale();
    // At the four vertices the tangent is parallel or perpendicular to the major axis, so
    // comparing the distance with one radius settles it. Other directions need the general
    // distance between line and ellipse.
    const bool touches = (distance < ellipse.minor + slack && std::abs(Cross(axis, _Line.dir)) < zero) ||
                         (distance > ellipse.major - slack && std::abs(Dot(axis, _Line.dir)) < zero) ||
                         Geometry::DistanceLnEll(_Line.origin.data(), _Line.dir.data(), ellipse.centre.data(),
                                                 ellipse.angle, ellipse.minor, ellipse.major) < slack;
    return touches && Offer(Kind::Tangent);
}

bool LineSearch::ComputeLineParabolaCst()
{
    Vec2 apex;
    Vec2 focus;
    // The order matters: `apex` and `focus` are filled only if the shape yields a parabola here,
    // and the distance is computed from them.
    return _Shape->GetParabolaData(_Access, _Pointer.data(), apex.data(), focus.data()) == S_OK &&
           Geometry::DistanceLnPar(_Line.origin.data(), _Line.dir.data(), apex.data(), focus.data()) < _Tolerance &&
           Offer(Kind::Tangent);
}

bool LineSearch::ComputeLineHyperbolaCst()
{
    Vec2 centre;
    double angle = 0;
    double a = 0;
    double b = 0;
    return _Shape->GetHyperbolaData(_Access, _Pointer.data(), centre.data(), &angle, &a, &b) == S_OK &&
           Geometry::DistanceLnHyp(_Line.origin.data(), _Line.dir.data(), centre.data(), angle, a, b) < _Tolerance &&
           Offer(Kind::Tangent);
}

// Treats the line as a mere direction without ends, so neither end points nor a middle are offered
// and `_Line` has no counterpart here.
class AxisSearch final : public CandidateSearch
{
public:
    AxisSearch(QVDLine2D* axis, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(axis, model, manager)
    {
    }

private:
    bool LooksBeyondFirstAccess() const override { return false; }

    bool SearchPointAccess(Vec2 point) override
    {
        // The axis is read again for each point; one that cannot be read gives no candidate.
        const auto axis = ReadLine(_Element);
        return axis && IsNear(point, axis->Foot(point)) && Offer(Kind::OnSupport);
    }
};

} // namespace

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnLine(QVDLine2D* line, ZUKSketchingAssistantModel& model,
                                                          const ZUKSktConstraintManager& manager,
                                                          ZUKSktConstraint*& cst)
{
    return LineSearch(line, model, manager).Run(cst);
}

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnAxisDir(QVDLine2D* axis, ZUKSketchingAssistantModel& model,
                                                             const ZUKSktConstraintManager& manager,
                                                             ZUKSktConstraint*& cst)
{
    return AxisSearch(axis, model, manager).Run(cst);
}
