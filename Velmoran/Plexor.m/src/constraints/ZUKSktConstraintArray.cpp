/*
 * Gathers the candidates for one pointer position and tracks the best while they arrive, so that
 * asking for it needs no search. `Init` must come first: it places the free position, which is the
 * first best and the point that pull distances are measured from. An insertion splits its
 * candidate into parts. A part is combined with the lock if there is one, becomes the lock if it
 * is locked, or else is ranked as a single and paired with earlier singles. Generated pairs are
 * ranked but not listed.
 */
#include "constraints/ZUKSktConstraintArray.h"

#include "Assertions.h"
#include "constraints/ZUKSktNULLConstraint.h"
#include "core/TraceAddress.h"
#include "geometry/Planar.h"

#include <ZUKLog.h>

#include <algorithm>

using namespace plexor;

namespace
{

ZUKTrace trace("OMBRIX_ARR", "Sketcher Ombrix constraint generator traces");

/// A combination may pull the point this many times as far from the pointer as its parts do.
constexpr double MaxPull = 4;

void TracePair(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2)
{
    ZUK_TRACE(trace, "    Generation entre contraintes : 0x%x et 0x%x\n", TraceAddress(&c1), TraceAddress(&c2));
}

} // namespace

ZUKSktConstraintArray::ZUKSktConstraintArray(ZUKSktConstraintManager* manager) : _Manager(manager) {}

HRESULT ZUKSktConstraintArray::Init(const ZUKMathPoint2D& pointer)
{
    if (_Free)
        _Free->UpdatePosition(pointer);
    else
        _Free = ZUKNew<ZUKSktNULLConstraint>(pointer);
    // Must follow the renewal of the free position, because the best is reset to `_Free` here.
    DropCandidates();

    if (_Lock && _Lock->IsLocked() != S_OK)
        _Lock.Reset();
    // A rigid tangent lock keeps its position; any other lock moves with the pointer.
    if (_Lock && !(_Lock->IsRigid() == S_OK && _Lock->GetType() == ZUKSktConstraintType::Tangent))
        _Lock->UpdatePosition(pointer);
    return S_OK;
}

HRESULT ZUKSktConstraintArray::Clear()
{
    if (!_Free)
        return E_FAIL;
    _Free.Reset();
    _Lock.Reset();
    // With `_Free` already reset, this leaves `_Best` null as well.
    DropCandidates();
    return S_OK;
}

void ZUKSktConstraintArray::DropCandidates()
{
    // The families stay, with their kinds and their memory. Their indices must go together with
    // `_Singles`, since they would point past its end.
    _Singles.clear();
    for (Family& family : _Families)
        family.members.clear();
    _HasCandidates = false;
    _HasUnranked = false;
    _Best = _Free;
}

HRESULT ZUKSktConstraintArray::Insert(ZUKSktConstraint* candidate, ZUKSktConstraintType* lowest)
{
    if (!candidate || !_Manager)
        return AssertFailed("Invalid this");
    ZUK_TRACE(trace, "ZUKSktConstraintArray::Insert() 0x=%x  Nature de la contrainte : %s, type : %d\n",
              TraceAddress(this), candidate->IsA(), static_cast<int>(candidate->GetType()));
    if (!_Free)
        return E_FAIL;

    const auto parts = PartsOf(*candidate);
    if (parts[1])
        ZUK_TRACE(trace, "  Insertion d'une contrainte generee...\n");

    bool accepted = true;
    // The lock is looked at afresh for each part: if the first part becomes the lock, the second
    // is combined with it instead of being listed as a single.
    for (ZUKSktConstraint* part : parts)
    {
        if (!part)
            continue;
        if (_Lock)
            accepted &= InsertUnderLock(*part);
        else
        {
            ZUK_TRACE(trace, "  Lock inactif, generation avec les contraintes existantes.\n");
            // `&=` evaluates its right side in any case, so a refused part does not keep the next
            // one out.
            accepted &= part->IsLocked() == S_OK ? InsertLock(*part) : InsertSingle(*part);
        }
    }
    if (lowest)
        _Manager->GetLowestType(*_Best, *lowest);
    return YesOrNo(accepted);
}

ZUKHandle<ZUKSktConstraint> ZUKSktConstraintArray::Generate(ZUKSktConstraint& c1, ZUKSktConstraint& c2) const
{
    ZUKHandle<ZUKSktConstraint> generated;
    return _Manager->GenerateConstraint(c1, c2, *generated.Out()) == S_OK ? generated : nullptr;
}

bool ZUKSktConstraintArray::InsertUnderLock(ZUKSktConstraint& part)
{
    // The part itself is not stored. A combination that is not higher than the best leaves it in
    // place, whatever their distances to the pointer.
    const auto generated = Generate(*_Lock, part);
    if (!generated)
        return false;

    ZUK_TRACE(trace, "  Lock actif, generation avec lock reussie.\n");
    _HasCandidates = true;
    if (_Manager->IsHigher(*generated, *_Best) == S_OK)
        _Best = generated;
    return true;
}

bool ZUKSktConstraintArray::InsertLock(ZUKSktConstraint& part)
{
    ZUK_TRACE(trace, "    Insertion contrainte bloquee. 0x%x\n", TraceAddress(&part));
    _Lock = &part;
    _HasUnranked = _HasUnranked || PriorityOf(part, *_Free) == 0;
    // Earlier singles lose their standing here and count again only through their combinations
    // with the lock.
    _Best = _Free;
    // The free position combines into nothing but what is there already.
    return part.GetType() == ZUKSktConstraintType::None ? _Singles.empty() : CombineWithPartners(part);
}

bool ZUKSktConstraintArray::InsertSingle(ZUKSktConstraint& part)
{
    TracePair(part, *_Free);
    // This reference points into `_Families`, so nothing between here and the `push_back` below
    // may add a family, which could move the vector's storage.
    std::vector<std::size_t>& family = FamilyOf(part).members;
    const bool free = part.GetType() == ZUKSktConstraintType::None;
    // Duplicates are told by address, not by `IsSameAs`. A repeated candidate is combined once
    // more, as other singles may have arrived since, but the answer is still a refusal.
    if (free || std::any_of(family.begin(), family.end(), [&](std::size_t index) { return _Singles[index] == &part; }))
    {
        ZUK_TRACE(trace, "Generation fails, Constraint alrealdy exists!\n");
        if (!free)
            CombineWithPartners(part);
        return false;
    }

    _HasUnranked = _HasUnranked || PriorityOf(part, *_Free) == 0;
    Rank(part);
    const bool accepted = CombineWithPartners(part);
    // Listed after combining, so that the part is not its own partner. The index is the size
    // before the append, so these two lines cannot change places.
    family.push_back(_Singles.size());
    _Singles.emplace_back(&part);
    return accepted;
}

ZUKSktConstraintArray::Family& ZUKSktConstraintArray::FamilyOf(const ZUKSktConstraint& part)
{
    const ZUKSktConstraintType kind = part.GetType();
    const auto found =
        std::find_if(_Families.begin(), _Families.end(), [kind](const Family& family) { return family.kind == kind; });
    return found != _Families.end() ? *found : _Families.emplace_back(Family{kind, {}});
}

std::optional<unsigned short> ZUKSktConstraintArray::PriorityOf(const ZUKSktConstraint& c1,
                                                                const ZUKSktConstraint& c2) const
{
    unsigned short priority = 0;
    // An empty optional does not equal 0, so a pair without a priority is not mistaken for an
    // unranked one by the tests against 0.
    return SUCCEEDED(_Manager->GetGenerationStatus(c1, c2, &priority)) ? std::optional(priority) : std::nullopt;
}

void ZUKSktConstraintArray::SelectPartners(const ZUKSktConstraint& part)
{
    // While everything is ranked the best priority can only rise. An unranked candidate wins by nearness alone, and
    // then anything may follow it.
    const unsigned short toBeat = _HasUnranked ? 0 : PriorityOf(*_Best, *_Free).value_or(0);
    _Partners.clear();
    for (const Family& family : _Families)
    {
        // The first member speaks for its family, which relies on the priority depending on the
        // kinds alone. With 5 to beat, a family at 3 is skipped, while those at 5 or at 0 are
        // kept.
        const auto priority =
            family.members.empty() ? std::nullopt : PriorityOf(part, *_Singles[family.members.front()]);
        if (priority && (*priority == 0 || *priority >= toBeat))
            _Partners.insert(_Partners.end(), family.members.begin(), family.members.end());
    }
    std::sort(_Partners.begin(), _Partners.end()); // the order of insertion settles ties
}

bool ZUKSktConstraintArray::CombineWithPartners(ZUKSktConstraint& part)
{
    SelectPartners(part);
    bool accepted = true;
    for (const std::size_t index : _Partners)
    {
        ZUKSktConstraint& partner = *_Singles[index];
        TracePair(part, partner);
        const auto generated = Generate(part, partner);
        if (!generated)
            continue;

        // Parts at 2 and 3 from the pointer allow 4 * 3 = 12, so a combination at 10 is ranked and
        // one at 13 is refused. The resolution is the least reach, for parts that lie right under
        // the pointer.
        const double reach = MaxPull * std::max(DistanceToPointer(part), DistanceToPointer(partner));
        if (DistanceToPointer(*generated) <= std::max(reach, Tolerances::GetResolution()))
            Rank(*generated);
        else
        {
            ZUK_TRACE(trace, "    ECHEC de generation. Recalage souris trop important!\n");
            accepted = false;
        }
    }
    // A pair that generates nothing is no refusal; one that was pulled too far is, even if other
    // pairs succeeded.
    return accepted;
}

void ZUKSktConstraintArray::Rank(ZUKSktConstraint& candidate)
{
    ZUK_TRACE(trace, "    Generation REUSSIT.\n");
    _HasCandidates = true;
    // Nearness decides only when neither of the two outranks the other. At equal distance the
    // earlier one stays.
    const bool nearer = DistanceToPointer(candidate) < DistanceToPointer(*_Best);
    if (_Manager->IsHigher(candidate, *_Best) == S_OK || (nearer && _Manager->IsHigher(*_Best, candidate) != S_OK))
        _Best = &candidate;
}

double ZUKSktConstraintArray::DistanceToPointer(const ZUKSktConstraint& candidate) const
{
    return Distance(candidate.GetPosition(), _Free->GetPosition());
}

HRESULT ZUKSktConstraintArray::GetBestConstraint(ZUKSktConstraint** out) const
{
    // While nothing else has been ranked, the lock itself is the answer. The output is written
    // even when the result is `E_FAIL`, and is then null.
    ZUKHandOver(out, _Lock && !_HasCandidates ? _Lock.Get() : _Best.Get());
    return _Free ? S_OK : E_FAIL;
}

HRESULT ZUKSktConstraintArray::GetLock(ZUKSktConstraint** out) const
{
    ZUKHandOver(out, _Lock);
    return YesOrNo(_Lock != nullptr);
}
