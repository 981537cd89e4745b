/*
 * Checks which parents a constraint reports for each kind of request and where they land in the
 * caller's array. A table covers single constraints, a length parameter and two combined
 * constraints; the loop asks GetCstParents about each and compares both the result code and the
 * whole array. For a combined constraint the array is split in two: the first part answers in the
 * first half, the second part in the other half.
 */
#include "constraints/ZUKSktBaseCombinedConstraint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/ZUKSktNULLConstraint.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "support/Workbench.h"

#include <ZUKSktConstraintToolbox.h>
#include <ZUKSktPoint.h>

using namespace plexor;

namespace
{

using ParentType = ZUKSktConstraintToolbox::ParentType;

TEST(ConstraintParentsTest, EachPartFillsItsOwnHalfAndTheRestIsCleared)
{
    Workbench bench;
    IUnknown* const line = bench.GetSketch().AddLine({0, 0}, {10, 0});
    const auto shape = ZUKNew<ZUKSktPoint>();
    const auto access = ZUKNew<ZUKSktStandardAccess>(shape, 1);
    const auto alongLine = [&](IUnknown* parent, ZUKSktConstraintType kind)
    { return ZUKNew<ZUKSktLineicConstraint>(access, parent, kind, Vec2(), Vec2().data(), Vec2(1, 0).data()); };

    const auto onLine = alongLine(line, ZUKSktConstraintType::OnSupport);
    const auto internal = alongLine(nullptr, ZUKSktConstraintType::Internal);
    const auto free = ZUKNew<ZUKSktNULLConstraint>();
    const auto length = ZUKNew<ZUKSktLenRadParam>("Length", "", ZUKSktLenRadKind::Length);
    length->SetElement(line);
    // The second part has no parent of its own, so ModelParent yields {line, access}: its access
    // element takes the place of the missing parent.
    const auto both = ZUKNew<ZUKSktBaseCombinedConstraint>(*onLine, *internal, ZUKSktConstraintType::Generated);
    const auto measured = ZUKNew<ZUKSktBaseCombinedConstraint>(*length, *onLine, ZUKSktConstraintType::Generated);

    struct Case
    {
        ZUKSktConstraint* candidate;
        ParentType type;
        HRESULT result;
        std::vector<IUnknown*> parents;
    };
    const Case cases[] = {{onLine, ParentType::ModelParent, S_OK, {line, nullptr}},
                          {onLine, ParentType::AccessElement, S_OK, {access, nullptr}},
                          {free, ParentType::AllElements, S_FALSE, std::vector<IUnknown*>(6)},
                          {length, ParentType::ModelParent, S_FALSE, {nullptr, nullptr}},
                          {length, ParentType::AccessElement, S_FALSE, {nullptr, nullptr}},
                          {both, ParentType::ModelParent, S_OK, {line, access}},
                          {both, ParentType::AllElements, S_OK, {access, line, nullptr, access, nullptr, nullptr}},
                          {measured, ParentType::ModelParent, S_OK, {nullptr, line}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        // Prefilled with the sketch, so that a slot left unwritten cannot pass for a cleared one.
        std::vector<IUnknown*> parents(c.parents.size(), &bench.GetSketch());
        EXPECT_EQ(ZUKSktConstraintToolbox::GetCstParents(*c.candidate, parents.data(), c.type), c.result);
        // Must stop on a mismatch: a slot could still hold the sketch, whose reference the release
        // loop below does not own.
        ASSERT_EQ(parents, c.parents);
        for (IUnknown* parent : parents)
            ZUKBaseUnknown_var::Adopt(parent).Reset();
    }
}

} // namespace
