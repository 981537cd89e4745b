#pragma once

#include <ZUKSktConstraintManager.h>

class ZUKSktCombinedConstraint;

/// The priority of a single candidate or of a combination, named after their kinds. The higher wins.
enum class ZUKSktCstPriority : unsigned short
{
    Unranked = 0,
    SingleNone = 1,
    SingleHorizontalAlignment = 2,
    SingleVerticalAlignment = 3,
    SingleNormalAtEndPoint = 4,
    SingleOnSupport = 5,
    SingleOnCurve = 6,
    SinglePerpendicular = 7,
    SingleParallel = 8,
    SingleInternal = 9,
    SingleTangent = 10,
    HorizontalAlignmentWithVerticalAlignment = 11,
    HorizontalAlignmentWithNormalAtEndPoint = 12,
    VerticalAlignmentWithNormalAtEndPoint = 13,
    HorizontalAlignmentWithOnSupport = 14,
    VerticalAlignmentWithOnSupport = 15,
    NormalAtEndPointWithOnSupport = 16,
    NormalAtEndPointWithNormalAtEndPoint = 17,
    OnSupportWithOnSupport = 18,
    HorizontalAlignmentWithOnCurve = 19,
    VerticalAlignmentWithOnCurve = 20,
    NormalAtEndPointWithOnCurve = 21,
    OnSupportWithOnCurve = 22,
    HorizontalAlignmentWithPerpendicular = 23,
    HorizontalAlignmentWithParallel = 24,
    HorizontalAlignmentWithInternal = 25,
    HorizontalAlignmentWithTangent = 26,
    VerticalAlignmentWithPerpendicular = 27,
    VerticalAlignmentWithParallel = 28,
    VerticalAlignmentWithInternal = 29,
    VerticalAlignmentWithTangent = 30,
    NormalAtEndPointWithPerpendicular = 31,
    NormalAtEndPointWithParallel = 32,
    NormalAtEndPointWithInternal = 33,
    NormalAtEndPointWithTangent = 34,
    OnSupportWithPerpendicular = 35,
    OnSupportWithParallel = 36,
    OnSupportWithInternal = 37,
    OnSupportWithTangent = 38,
    OnCurveWithPerpendicular = 39,
    OnCurveWithParallel = 40,
    OnCurveWithInternal = 41,
    OnCurveWithTangent = 42,
    OnCurveWithOnCurve = 43,
    OnCurveWithMiddle = 44,
    PerpendicularWithInternal = 45,
    ParallelWithInternal = 46,
    InternalWithTangent = 47,
    TangentWithTangent = 48,
    SingleMiddle = 49,
    SingleEndPoint = 50,
    SingleCoincident = 51,
    PerpendicularWithMiddle = 52,
    ParallelWithMiddle = 53,
    InternalWithMiddle = 54,
    TangentWithMiddle = 55,
    PerpendicularWithEndPoint = 56,
    ParallelWithEndPoint = 57,
    InternalWithEndPoint = 58,
    TangentWithEndPoint = 59,
    PerpendicularWithCoincident = 60,
    ParallelWithCoincident = 61,
    InternalWithCoincident = 62,
    TangentWithCoincident = 63
};

/// Ranks candidates by a table of their kinds, then by their nearness to their model parents.
class ZUK_EXPORT ZUKSktStandardCstManager : public ZUKSktConstraintManager
{
    ZUK_CLASS(ZUKSktStandardCstManager, ZUKSktConstraintManager);

public:
    HRESULT GetGenerationStatus(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2,
                                unsigned short* code) const override;
    HRESULT GenerateConstraint(ZUKSktConstraint& c1, ZUKSktConstraint& c2, ZUKSktConstraint*& out) const override;
    HRESULT IsHigher(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const override;
    HRESULT GetLowestType(const ZUKSktConstraint& best, ZUKSktConstraintType& lowest) const override;
    HRESULT GetPossibleCstTypes(ZUKISketchingElement& element, int access, IUnknown* parent1, IUnknown* parent2,
                                ZUKListPtrZUKSktCstType& types) const override;

protected:
    unsigned short GetPriority(const ZUKSktConstraint& candidate) const;
    /// The sum of the squared distances from the position to each model parent.
    HRESULT GetCstDistance(const ZUKSktConstraint& candidate, double& distance) const;
    /// `S_FALSE` when combining the two would move a rigid one.
    HRESULT IsMixable(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const;
    /// Ranks two combinations with a lock by their other parts.
    HRESULT IsOverCombined(const ZUKSktCombinedConstraint& k1, const ZUKSktCombinedConstraint& k2) const;

private:
    /// The priority of each pair of kinds; a single candidate counts as paired with `None`.
    static const unsigned short _gCombArray[13][13];
    /// For each priority from 1, the lowest kind that can still improve on it.
    static const unsigned short _gLimInf[63];
};
