#pragma once

#include <ZUKSktConstraint.h>

class ZUKISketchingElement;
class ZUKListPtrZUKSktCstType;

/// The rules by which candidates are ranked and combined.
class ZUK_EXPORT ZUKSktConstraintManager : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktConstraintManager, ZUKBaseUnknown);

public:
    /// Whether candidates of these two kinds combine: `S_OK` with the priority of the result (`code` may be null),
    /// `S_FALSE` when they may but the result is not ranked, `E_FAIL` when they never do. Paired with a free position,
    /// a candidate gives its own priority, or 0 when it has none.
    virtual HRESULT GetGenerationStatus(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2,
                                        unsigned short* code) const = 0;
    /// `S_OK` and, with a reference, the candidate that stands for both; with any other answer `out` is null.
    virtual HRESULT GenerateConstraint(ZUKSktConstraint& c1, ZUKSktConstraint& c2, ZUKSktConstraint*& out) const = 0;
    /// `S_OK` when c1 wins, `S_FALSE` when it loses or ties, `E_FAIL` when the rules cannot tell. Of two different
    /// priorities the higher always wins.
    virtual HRESULT IsHigher(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const = 0;
    /// The lowest kind that is still worth searching for once `best` is found; `E_FAIL` when that is not ranked.
    virtual HRESULT GetLowestType(const ZUKSktConstraint& best, ZUKSktConstraintType& lowest) const = 0;
    /// Appends a record, whose reference is the caller's, for each kind that could tie that access of the shape to
    /// `parent1`. `S_FALSE` when there is none.
    virtual HRESULT GetPossibleCstTypes(ZUKISketchingElement& element, int access, IUnknown* parent1, IUnknown* parent2,
                                        ZUKListPtrZUKSktCstType& types) const = 0;
};
