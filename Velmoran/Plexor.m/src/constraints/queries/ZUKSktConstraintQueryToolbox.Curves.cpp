/*
 * Looks for constraints between the points of a shape and an existing ellipse or general curve.
 * EllipseSearch knows a centre and a full ellipse beyond the arc, so it can also offer coincidence
 * with the centre and the support; CurveSearch is left with end points and the curve itself. Both
 * stop at the first accepted offer.
 */
#include "constraints/queries/CandidateSearch.h"

using namespace plexor;

namespace
{

class EllipseSearch final : public CandidateSearch
{
public:
    EllipseSearch(QVDEllipse2D* ellipse, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(ellipse, model, manager), _Source(ellipse)
    {
    }

private:
    HRESULT ReadElement() override { return _Source->GetEllipseData(_Centre.data(), _MajorAxis.data(), &_Ratio); }

    bool SearchPointAccess(Vec2 point) override
    {
        // The support test has to follow FindPointOnArc, which sets `_OffArc`. The flag is not
        // reset, so the support may also be offered while a later point is searched.
        return FindCoincidentPoint(_Centre, point) ||
               (MayTouch(LeastDistanceTo(point)) && (FindLimPointOnCurve(point) || FindPointOnArc(point))) ||
               (_OffArc && Offer(Kind::OnSupport)) || FindHorVertPoint(_Centre, point);
    }

    /// The distance to the ring between the two radii, which spares most projections.
    double LeastDistanceTo(Vec2 point) const
    {
        const double major = Norm(_MajorAxis);
        const double fromCentre = Distance(_Centre, point);
        // With a major radius of 10 and a ratio of 0.5 the ring runs from 5 to 10: a point 12 from
        // the centre gives 2, one at 3 gives 2, and one at 7 gives 0. The result never exceeds the
        // true distance, so no near point is lost.
        return std::max({0.0, major * std::min(_Ratio, 1.0) - fromCentre, fromCentre - major * std::max(_Ratio, 1.0)});
    }

    bool FindPointOnArc(Vec2 point)
    {
        const auto curve = ZUKQuery<QVDCurve2D>(_Element);
        const auto foot = curve && IsWanted(Kind::OnCurve) ? FootOn(*curve, _Pointer) : std::nullopt;
        if (!foot || !IsNear(point, *foot))
            return false;
        // The projection may land on the ellipse outside the arc. Such a hit is not OnCurve, but
        // it is remembered for the support.
        if (Geometry::IsPointOnCurve(curve, *foot) == S_OK)
            return Offer(Kind::OnCurve);

        _OffArc = true;
        return false;
    }

    QVDEllipse2D* const _Source;
    Vec2 _Centre;
    Vec2 _MajorAxis;
    double _Ratio = 1;
    bool _OffArc = false; ///< some point of the shape lies on the ellipse, but outside the arc
};

class CurveSearch final : public CandidateSearch
{
public:
    CurveSearch(QVDCurve2D* curve, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(curve, model, manager), _Curve(curve)
    {
    }

private:
    bool SearchPointAccess(Vec2 point) override
    {
        if (FindLimPointOnCurve(point))
            return true;
        // Asking first whether the kind is wanted saves the projection when the offer could not
        // succeed.
        const auto foot = IsWanted(Kind::OnCurve) ? FootOn(*_Curve, point) : std::nullopt;
        return foot && IsNear(point, *foot) && Offer(Kind::OnCurve);
    }

    QVDCurve2D* const _Curve;
};

} // namespace

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnEllipse(QVDEllipse2D* ellipse, ZUKSketchingAssistantModel& model,
                                                             const ZUKSktConstraintManager& manager,
                                                             ZUKSktConstraint*& cst)
{
    return EllipseSearch(ellipse, model, manager).Run(cst);
}

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnCurve(QVDCurve2D* curve, ZUKSketchingAssistantModel& model,
                                                           const ZUKSktConstraintManager& manager,
                                                           ZUKSktConstraint*& cst)
{
    return CurveSearch(curve, model, manager).Run(cst);
}
