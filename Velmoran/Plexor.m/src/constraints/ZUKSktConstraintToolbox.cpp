/*
 * Reads the elements behind a candidate into a caller's array, whether the candidate is plain or a
 * combination of two. A combination is split, and each part is read as a plain candidate into its
 * own stretch of the array.
 */
#include <ZUKSktConstraintToolbox.h>

#include "constraints/Candidates.h"
#include "constraints/ZUKSktCombinedConstraint.h"

#include <ZUKSktGeometryAccess.h>

#include <algorithm>

using namespace plexor;
using ParentType = ZUKSktConstraintToolbox::ParentType;

namespace
{

std::size_t CountPerPart(ParentType type)
{
    return type == ParentType::AllElements ? 3 : 1;
}

HRESULT GiveParent(IUnknown** out, IUnknown* parent)
{
    ZUKHandOver(out, parent);
    return parent ? S_OK : S_FALSE;
}

} // namespace

HRESULT ZUKSktConstraintToolbox::GetCstParents(const ZUKSktConstraint& cst, IUnknown** parents, ParentType type)
{
    if (!parents)
        return S_FALSE;
    // The array needs room for 6 entries with `AllElements` and for 2 otherwise, even for a plain
    // candidate, since both stretches are cleared.
    std::fill_n(parents, 2 * CountPerPart(type), nullptr);

    const auto* combined = ZUKSysDynamicCast<ZUKSktCombinedConstraint>(&cst);
    if (!combined)
        return GetPlainCstParents(cst, parents, type);

    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    if (const HRESULT result = combined->GetParents(first.Out(), second.Out()); result != S_OK)
        return result;

    // Both parts are read before the results are joined, so a failure of the first does not skip
    // the second. The second stretch starts at entry 3 with `AllElements`, else at entry 1.
    const bool hasFirst = first && GetPlainCstParents(*first, parents, type) == S_OK;
    const bool hasSecond = second && GetPlainCstParents(*second, parents + CountPerPart(type), type) == S_OK;
    return hasFirst || hasSecond ? S_OK : S_FALSE;
}

HRESULT ZUKSktConstraintToolbox::GetCstParts(const ZUKSktConstraint& cst, ZUKSktConstraint** first,
                                             ZUKSktConstraint** second)
{
    const auto* combined = ZUKSysDynamicCast<ZUKSktCombinedConstraint>(&cst);
    return combined ? combined->GetParents(first, second) : S_FALSE;
}

HRESULT ZUKSktConstraintToolbox::GetPlainCstParents(const ZUKSktConstraint& cst, IUnknown** parents, ParentType type)
{
    if (type == ParentType::AllElements)
        return cst.GetElements(&parents[0], &parents[1], &parents[2]);

    const auto [element, parent, third, result] = ElementsOf(cst);
    if (result != S_OK)
        return result;

    // An element that is not an access leaves a null entry and gives `S_FALSE`.
    if (type == ParentType::AccessElement)
        return GiveParent(parents, ZUKSysDynamicCast<ZUKSktGeometryAccess>(element) ? element : nullptr);
    if (type != ParentType::ModelParent)
        return S_FALSE;
    // A third element takes precedence over the parent, as there is one entry for the two.
    if (third || parent)
        return GiveParent(parents, third ? third : parent);

    // The only element of a value parameter is the curve that it measures, not something that it leans on.
    return GiveParent(parents, IsParameter(cst) ? nullptr : element);
}
