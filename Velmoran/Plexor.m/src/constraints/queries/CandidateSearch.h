#pragma once

#include "Assertions.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKISketchingElement.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintQueryToolbox.h>

#include <algorithm>

class ZUKSketcherSettings;

namespace plexor
{

/// The frame of the search between one element of the sketch and the shape being drawn. It walks the shape's accesses;
/// a search for one kind of element says which candidates each kind of access may get, in order of preference.
///
/// A search runs for every visible element at every pointer move, and nearly always finds nothing. So it lives on the
/// stack, and its tests look at the geometry first: settings and ranking are consulted only for what passes.
class CandidateSearch
{
public:
    /// Answers as the searches of `ZUKSktConstraintQueryToolbox` do.
    HRESULT Run(ZUKSktConstraint*& cst, SourceLine where = SourceLine());

protected:
    using Kind = ZUKSktConstraintType;

    CandidateSearch(IUnknown* element, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : _Element(element), _Model(model), _Manager(manager)
    {
    }
    ~CandidateSearch() = default;

    /// Called once, before the accesses are walked.
    virtual HRESULT ReadElement() { return S_OK; }
    /// The tests for the current access when it is a point; true when a candidate was accepted.
    virtual bool SearchPointAccess(Vec2 point) = 0;
    /// The tests for the current access when it is a line, a circle or a conic.
    virtual bool SearchCurveAccess() { return false; }
    /// Whether a candidate on the first access is kept, to be combined with what the other accesses get.
    virtual bool GoesOnAfter(const ZUKSktConstraint& /*first*/) const { return false; }
    virtual bool LooksBeyondFirstAccess() const { return true; }

    /// Whether the settings detect that kind, and it could still improve on the best candidate.
    bool IsWanted(Kind kind) const;
    /// Puts a wanted candidate of that kind on the current access through the acceptance step.
    bool Offer(Kind kind, double maxDist);
    bool Offer(Kind kind) { return Offer(kind, _Tolerance); }
    /// For a candidate that was found with `IsInReach`.
    bool OfferInReach(Kind kind) { return Offer(kind, std::max(_Reach.x(), _Reach.y())); }

    // The tests that several searches share. `point` is the shape's.

    bool FindCoincidentPoint(Vec2 modelPoint, Vec2 point);
    bool FindHorVertPoint(Vec2 modelPoint, Vec2 point);
    bool FindLimPointOnCurve(const CurveEnds& ends, Vec2 point);
    bool FindLimPointOnCurve(Vec2 point);
    /// Tangent within `slack`, or else through the centre. Either of the two may be the shape's.
    bool ComputeLineCircleCst(const Line2& line, const Circle2& circle, double slack);

    /// Within half the search tolerance, each way.
    bool IsNear(Vec2 centre, Vec2 point) const { return IsInBox(centre, {_Tolerance, _Tolerance}, point); }
    /// Within the box in which points attract, which a snapping grid widens.
    bool IsInReach(Vec2 centre, Vec2 point) const { return IsInBox(centre, _Reach, point); }
    /// False when nothing at that distance from a point can be near it or in its reach.
    bool MayTouch(double distance) const { return Square(distance) <= Norm2(_Reach); }

    static bool IsInBox(Vec2 centre, Vec2 size, Vec2 point)
    {
        return ZUKSktConstraintQueryToolbox::IsInBox2(centre.data(), size.x(), size.y(), point.data()) ==
               ZUKSktConstraintQueryToolbox::Inside;
    }

    // The current access for the pointer at some position. Nearby positions tell how fast it follows the pointer.

    std::optional<Line2> LineAt(Vec2 pos) const
    {
        Line2 line;
        const HRESULT result = _Shape->GetLineData(_Access, pos.data(), line.origin.data(), line.dir.data());
        return result == S_OK ? std::optional(line) : std::nullopt;
    }

    std::optional<Circle2> CircleAt(Vec2 pos) const
    {
        Circle2 circle;
        const HRESULT result = _Shape->GetCircleData(_Access, pos.data(), circle.centre.data(), &circle.radius);
        return result == S_OK ? std::optional(circle) : std::nullopt;
    }

    /// The line for the pointer moved to the left of `line`; to the right for a negative offset.
    std::optional<Line2> LineBeside(const Line2& line, double offset) const
    {
        return LineAt(_Pointer + offset * Perpendicular(line.dir));
    }

    /// How far to the left the searches on lines and circles sample a line access.
    double FirstSampleOffset() const;

    IUnknown* const _Element;
    ZUKISketchingElement* _Shape = nullptr;
    Vec2 _Pointer;
    double _Tolerance = 0;
    Vec2 _Reach;
    int _Access = 0;
    bool _OnFirstAccess = true;

private:
    bool SearchAccess();
    bool IsDetected(Kind kind) const;

    ZUKSketchingAssistantModel& _Model;
    const ZUKSktConstraintManager& _Manager;
    const ZUKSketcherSettings* _Settings = nullptr;
    ZUKHandle<ZUKSktConstraint> _Accepted;
    ZUKHandle<ZUKSktConstraint> _Previous; ///< what the first access got
    bool _CombinesWithPrevious = false;
    HRESULT _LastAnswer = S_FALSE;
};

} // namespace plexor
