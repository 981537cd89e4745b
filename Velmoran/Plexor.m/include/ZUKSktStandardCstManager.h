#pragma once

#include <ZUKSktConstraintManager.h>

class ZUKSktCombinedConstraint;

/// The landmarks of the priority scale, on which the higher wins. Combinations fill the codes in between.
enum class ZUKSktCstPriority : unsigned short
{
    Unranked = 0,
    SingleNone = 1,
    SingleTangent = 10,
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
