#pragma once

#include <ZUKSktConstraintManager.h>

#include <optional>
#include <vector>

/// Collects the candidates of one pointer move, combines them in pairs and keeps the best of all. A locked candidate
/// survives from move to move; while there is one, the others count only in combination with it.
///
/// A dense drawing offers hundreds of candidates. Combinations never combine again, so only the best one is kept, and
/// those whose priority is too low to win are not even tried.
class ZUKSktConstraintArray : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktConstraintArray, ZUKBaseUnknown);

public:
    explicit ZUKSktConstraintArray(ZUKSktConstraintManager* manager);

    /// Starts a move with only the free position at the pointer. A lock follows the pointer, or goes if it was
    /// unlocked.
    HRESULT Init(const ZUKMathPoint2D& pointer);
    /// Drops everything, the lock too. From then until `Init`, this and the next two answer `E_FAIL`.
    HRESULT Clear();
    /// Inserting a locked candidate makes it the lock. `S_FALSE` when the candidate is there already or does not fit
    /// the lock, or when a combination that was tried lay too far from the pointer. `lowest`, which may be null, gets
    /// the lowest kind still worth inserting.
    HRESULT Insert(ZUKSktConstraint* candidate, ZUKSktConstraintType* lowest);
    /// With a reference.
    HRESULT GetBestConstraint(ZUKSktConstraint** out) const;
    /// With a reference; `S_FALSE` when there is none.
    HRESULT GetLock(ZUKSktConstraint** out) const;

private:
    /// The single candidates of one kind, as indices into `_Singles`.
    struct Family
    {
        ZUKSktConstraintType kind;
        std::vector<std::size_t> members;
    };

    void DropCandidates();
    ZUKHandle<ZUKSktConstraint> Generate(ZUKSktConstraint& c1, ZUKSktConstraint& c2) const;
    bool InsertUnderLock(ZUKSktConstraint& part);
    bool InsertLock(ZUKSktConstraint& part);
    bool InsertSingle(ZUKSktConstraint& part);
    Family& FamilyOf(const ZUKSktConstraint& part);
    /// Of their combination: 0 when it is not ranked, none when they never combine.
    std::optional<unsigned short> PriorityOf(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const;
    void SelectPartners(const ZUKSktConstraint& part);
    bool CombineWithPartners(ZUKSktConstraint& part);
    void Rank(ZUKSktConstraint& candidate);
    double DistanceToPointer(const ZUKSktConstraint& candidate) const;

    ZUKHandle<ZUKSktConstraintManager> _Manager;
    ZUKHandle<ZUKSktConstraint> _Free; ///< null until `Init`
    ZUKHandle<ZUKSktConstraint> _Lock;
    ZUKHandle<ZUKSktConstraint> _Best;
    bool _HasCandidates = false; ///< besides the free position and the lock
    bool _HasUnranked = false;

    std::vector<ZUKHandle<ZUKSktConstraint>> _Singles; ///< in order of insertion
    std::vector<Family> _Families;
    std::vector<std::size_t> _Partners; ///< of the candidate being inserted; a member so as to keep its memory
};
