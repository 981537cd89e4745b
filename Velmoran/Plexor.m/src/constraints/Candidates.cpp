/*
 * Wraps the queries on a candidate so that callers get handles and an answer by value in place of
 * output pointers. It also holds the element access and comparison of a Relation.
 */
#include "constraints/Candidates.h"

#include "Assertions.h"
#include "constraints/ZUKSktBaseDirectionConstraint.h"

#include <ZUKISktParameter.h>
#include <ZUKSktConstraintToolbox.h>

namespace plexor
{

CandidateElements ElementsOf(const ZUKSktConstraint& candidate)
{
    CandidateElements elements;
    elements.result = candidate.GetElements(elements.access.Out(), elements.parent.Out(), elements.third.Out());
    return elements;
}

ModelParents ModelParentsOf(const ZUKSktConstraint& candidate)
{
    IUnknown* parents[2] = {};
    const HRESULT result =
        ZUKSktConstraintToolbox::GetCstParents(candidate, parents, ZUKSktConstraintToolbox::ParentType::ModelParent);
    // The raw pointers are adopted, so the returned handles own the references that the call gave.
    return {{ZUKBaseUnknown_var::Adopt(parents[0]), ZUKBaseUnknown_var::Adopt(parents[1])}, result};
}

std::array<ZUKHandle<ZUKSktConstraint>, 2> PartsOf(ZUKSktConstraint& candidate)
{
    std::array<ZUKHandle<ZUKSktConstraint>, 2> parts;
    // Only S_OK counts as combined; after S_FALSE or an error the candidate stands as its own
    // first part.
    if (ZUKSktConstraintToolbox::GetCstParts(candidate, parts[0].Out(), parts[1].Out()) != S_OK)
        parts[0] = &candidate;
    return parts;
}

bool IsParameter(const ZUKSktConstraint& candidate)
{
    return candidate.GetMetaObject().SupportInterface(ZUKISktParameter::ClassId());
}

bool HasLocus(const ZUKSktConstraint& candidate)
{
    const auto* direction = ZUKSysDynamicCast<ZUKSktBaseDirectionConstraint>(&candidate);
    // Null outputs ask for the answer alone, and the first S_OK spares the remaining queries.
    return direction &&
           (direction->GetLineData(nullptr, nullptr) == S_OK || direction->GetCircleData(nullptr, nullptr) == S_OK ||
            ZUKAsk<IUnknown>(&ZUKSktBaseDirectionConstraint::GetGeometry, direction).result == S_OK);
}

HRESULT Relation::GetElements(IUnknown** outAccess, IUnknown** outParent, IUnknown** outThird) const
{
    if (!access)
        return AssertOnPointer();
    ZUKHandOver(outAccess, access);
    ZUKHandOver(outParent, parent);
    ZUKHandOver(outThird, nullptr);
    return S_OK;
}

bool Relation::HasSameElements(const Relation& other) const
{
    // The parent is tested first because the comparison is called on it; a missing parent matches
    // only another missing one.
    return ZUKComCmp(access, other.access) && (parent ? parent->IsEqual(other.parent) : !other.parent);
}

} // namespace plexor
