/*
 * Walks the accesses of the shape being drawn and looks on each for a constraint candidate with
 * one sketch element, point tests before curve tests. The tests check geometry first and then call
 * `Offer`, where settings, ranking and `ApplyCst` decide in that order. An accepted candidate sits
 * in `_Accepted`; one from the first access may move to `_Previous`, to compete with later point
 * candidates or be combined with curve ones. `Run` sets the pointer and tolerances before
 * `ReadElement`, so that an override can use them.
 */
#include "constraints/queries/CandidateSearch.h"

#include "geometry/CurveEvaluation.h"

#include <ZUKEnvironment.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraintManager.h>

namespace plexor
{
namespace
{

using Queries = ZUKSktConstraintQueryToolbox;

ZUKEnvSwitch automatedTest("KOJ_ODT_IN");
ZUKEnvSwitch developerRun("SKETCHER_DEV");

} // namespace

HRESULT CandidateSearch::Run(ZUKSktConstraint*& cst, SourceLine where)
{
    _Settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!_Element || !_Settings)
        return AssertOnPointer("", where);

    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistantModel::GetCurrentElem, _Model);
    if (!shape)
        return shape.result;
    _Shape = shape;
    _Pointer = _Model.GetDecodedPos();
    _Tolerance = _Model.GetSearchTolerance();
    Queries::InitTolerances(_Tolerance, _Reach.x(), _Reach.y());

    if (const HRESULT result = ReadElement(); result != S_OK)
        return result;
    const ZUKRawCollint* accesses = nullptr;
    if (const HRESULT result = _Shape->GetGeomAccesses(accesses); result != S_OK || !accesses)
        return result;

    for (const int access : *accesses)
    {
        _Access = access;
        if (SearchAccess() || !LooksBeyondFirstAccess())
            break;
        _OnFirstAccess = false;
    }

    // `_LastAnswer` is the result of the latest `ApplyCst`, or `S_FALSE` when no test got that
    // far.
    if (!_Accepted && !_Previous)
        return _LastAnswer;
    // A later candidate wins over the kept one. The conditional yields the member itself, so
    // `Detach` empties that handle and the caller takes over its reference.
    cst = (_Accepted ? _Accepted : _Previous).Detach();
    return S_OK;
}

bool CandidateSearch::SearchAccess()
{
    Vec2 point;
    _CombinesWithPrevious = false;
    if (_Shape->GetPointData(_Access, _Pointer.data(), point.data()) == S_OK && SearchPointAccess(point))
    {
        // A kept first candidate does not end the search: the curve tests of the same access still
        // run, with it as their partner. On later accesses a point candidate ends the walk unless
        // the kept one ranks higher.
        if (_OnFirstAccess && GoesOnAfter(*_Accepted))
            _Previous = _Accepted;
        else if (!_Previous || _Manager.IsHigher(*_Previous, *_Accepted) != S_OK)
            return true;
        _Accepted.Reset();
    }

    _CombinesWithPrevious = true;
    return SearchCurveAccess();
}

bool CandidateSearch::IsDetected(Kind kind) const
{
    switch (kind)
    {
    case Kind::OnSupport:
        return _Settings->GetDetectOnSupport();
    case Kind::HorizontalAlignment:
    case Kind::VerticalAlignment:
        return _Settings->GetDetectAlignment();
    case Kind::Parallel:
        return _Settings->GetDetectAllRelative() || _Settings->GetDetectParallel();
    case Kind::Perpendicular:
        return _Settings->GetDetectAllRelative() || _Settings->GetDetectPerpendicular();
    case Kind::Tangent:
        return _Settings->GetDetectAllRelative() || _Settings->GetDetectTangency();
    default:
        return true;
    }
}

bool CandidateSearch::IsWanted(Kind kind) const
{
    // Settings come first, so a kind that is switched off never reaches the ranking.
    return IsDetected(kind) && Queries::IsTypeOverLowest(kind, _Model, _Manager) == 0;
}

bool CandidateSearch::Offer(Kind kind, double maxDist)
{
    if (!IsWanted(kind))
        return false;

    ZUKSktConstraint* const previous = _CombinesWithPrevious ? _Previous.Get() : nullptr;
    _LastAnswer = Queries::ApplyCst(_Shape, _Model, _Manager, _Access, kind, _Pointer.data(), _Element, nullptr,
                                    previous, maxDist, *_Accepted.Out());
    return _LastAnswer == S_OK;
}

double CandidateSearch::FirstSampleOffset() const
{
    return automatedTest && !developerRun ? _Tolerance : _Tolerance / 2;
}

bool CandidateSearch::FindCoincidentPoint(Vec2 modelPoint, Vec2 point)
{
    return IsInReach(point, modelPoint) && OfferInReach(Kind::Coincident);
}

bool CandidateSearch::FindHorVertPoint(Vec2 modelPoint, Vec2 point)
{
    // x agrees when the region has neither the left nor the right bit. If both coordinates agree,
    // horizontal is tried only after vertical is refused.
    const int region = Queries::IsInBox(point.data(), _Tolerance, modelPoint.data());
    const bool sameX = (region & (Queries::LeftOf | Queries::RightOf)) == 0;
    const bool sameY = (region & (Queries::Below | Queries::Above)) == 0;
    return (sameX && Offer(Kind::VerticalAlignment)) || (sameY && Offer(Kind::HorizontalAlignment));
}

bool CandidateSearch::FindLimPointOnCurve(const CurveEnds& ends, Vec2 point)
{
    if (!IsInReach(ends.start, point) && !IsInReach(ends.end, point))
        return false;

    // Ends that meet on a curve without a period still count as ends.
    const bool closed = Coincide(ends.start, ends.end) && PeriodOf(*ZUKQuery<QVDCurve2D>(_Element));
    return !closed && OfferInReach(Kind::EndPoint);
}

bool CandidateSearch::FindLimPointOnCurve(Vec2 point)
{
    const auto ends = ReadEnds(_Element);
    return ends && FindLimPointOnCurve(*ends, point);
}

bool CandidateSearch::ComputeLineCircleCst(const Line2& line, const Circle2& circle, double slack)
{
    const double distance = line.DistanceTo(circle.centre);
    // With radius 10 and slack 1, a distance of 10.5 offers a tangent and 0.4 a perpendicular. On
    // a circle smaller than the slack both can pass, and tangency is tried first.
    return (std::abs(distance - circle.radius) < slack && Offer(Kind::Tangent)) ||
           (distance < slack && Offer(Kind::Perpendicular));
}

} // namespace plexor
