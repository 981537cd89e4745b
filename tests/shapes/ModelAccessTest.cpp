/*
 * Tests the list in which a shape keeps constraint candidates between the search and the commit.
 * Candidates are registered and read back by ranges counted from 1, and committing the shape turns
 * them into model constraints after the geometry has been created. The last test runs the same
 * operations through an adapter whose list comes from a derived class.
 */
#include "shapes/ShapeFixture.h"

#include <ZUKISktModelAccess.h>
#include <ZUKListPtrZUKSktConstraint.h>
#include <ZUKSktAssistantLine.h>
#include <ZUKSktGeometryAccess.h>
#include <ZUKSktIModelAccesAdapter.h>

#include <limits>

using namespace plexor;

namespace
{

class ModelAccessTest : public ShapeTest
{
protected:
    // A horizontal line with both ends placed, so that an internal candidate can be had and a
    // commit succeeds.
    ModelAccessTest()
    {
        Place(line, 1, {10, 10});
        Place(line, 2, {30, 10});
    }

    ZUKHandle<ZUKSktConstraint> MakeCandidate()
    {
        return Candidate(line, ZUKSktAssistantLine::LineAccess, Type::Internal, {30, 10}, nullptr);
    }

    ZUKSktAssistantLine& line = Make<ZUKSktAssistantLine>();
    // Must stay below the line, since members are initialized in the order of their declaration
    // and this one queries it.
    const ZUKHandle<ZUKISktModelAccess> access = ZUKQuery<ZUKISktModelAccess>(&line);
};

TEST_F(ModelAccessTest, ACandidateIsRegisteredOnce)
{
    const auto cst = MakeCandidate();
    // The -1 tells two empty states apart: before the first registration the count is not written,
    // after the last removal it is 0.
    int count = -1;
    EXPECT_EQ(access->GetRegCstCount(&count), S_FALSE);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(access->RegisterConstraint(nullptr), E_FAIL);
    EXPECT_EQ(access->RegisterConstraint(cst), S_OK);
    EXPECT_EQ(access->RegisterConstraint(cst), S_FALSE);

    EXPECT_EQ(access->UnregisterConstraint(cst), S_OK);
    EXPECT_EQ(access->UnregisterConstraint(cst), E_FAIL);
    EXPECT_EQ(access->GetRegCstCount(&count), S_FALSE);
    EXPECT_EQ(count, 0);
}

TEST_F(ModelAccessTest, RangesAreCutToTheList)
{
    const ZUKHandle<ZUKSktConstraint> registered[] = {MakeCandidate(), MakeCandidate(), MakeCandidate()};
    for (const auto& cst : registered)
        access->RegisterConstraint(cst);

    constexpr int huge = std::numeric_limits<int>::max();
    // A range is cut to the three entries, and S_FALSE means that some remain after it. A start
    // past the end is fine and yields none, but 0 is invalid and leaves the count at -1. The huge
    // values would overflow if start and count were simply added.
    const struct
    {
        int from;
        int count;
        HRESULT result;
        int got;
    } cases[] = {{1, 3, S_OK, 3}, {1, 2, S_FALSE, 2}, {2, huge, S_OK, 2}, {huge, huge, S_OK, 0}, {0, 1, E_FAIL, -1}};
    for (const auto& expected : cases)
    {
        ZUKSktConstraint* out[3] = {};
        int got = -1;
        EXPECT_EQ(access->GetRegCst(expected.from, expected.count, out, &got), expected.result);
        ASSERT_EQ(got, expected.got);
        // Adopt() takes over the reference that came with the pointer, so it is released once.
        // Positions count from 1, the array from 0.
        for (int index = 0; index < got; ++index)
            EXPECT_EQ(ZUKHandle<ZUKSktConstraint>::Adopt(out[index]), registered[expected.from - 1 + index]);
    }

    for (const auto& cst : registered)
        access->UnregisterConstraint(cst);
}

TEST_F(ModelAccessTest, TheCommitCreatesTheGeometryThenTheConstraintsAndForgetsThem)
{
    const auto cst = MakeCandidate();
    ZUKBaseUnknown_var element;
    ZUKBaseUnknown_var parent;
    ZUKBaseUnknown_var third;
    cst->GetElements(element.Out(), parent.Out(), third.Out());
    // The element takes the candidate's position before the commit, which creates the line from
    // its current geometry.
    ZUKSysDynamicCast<ZUKSktGeometryAccess>(element.Get())->SetPosition(cst->GetPosition().data());
    access->RegisterConstraint(cst);

    ZUKListValZUKBaseUnknown_var created;
    EXPECT_EQ(access->ValidateModel(&created), S_OK);
    // One curve and one constraint, with the curve first because the constraint refers to it.
    ASSERT_EQ(created.Size(), 2);
    EXPECT_TRUE(ZUKQuery<ZUKI2DCurve>(created[1]));
    EXPECT_EQ(CountConstraints(), 1U);
    // The commit empties the registration, and a second commit is refused.
    EXPECT_EQ(access->GetRegCstCount(nullptr), S_FALSE);
    EXPECT_EQ(access->ValidateModel(nullptr), E_FAIL);
}

TEST_F(ModelAccessTest, TheAdapterWorksOnTheListThatItIsLent)
{
    // Supplies the list through the one method it overrides. It starts without a list, where
    // registering answers S_FALSE and removing fails.
    struct Lender : ZUKSktIModelAccesAdapter
    {
        HRESULT GetRegCstList(ZUKListPtrZUKSktConstraint** out) override
        {
            *out = list;
            return S_OK;
        }

        ZUKListPtrZUKSktConstraint* list = nullptr;
    };
    const auto adapter = ZUKNew<Lender>();
    const auto cst = MakeCandidate();
    EXPECT_EQ(adapter->RegisterConstraint(cst), S_FALSE);
    EXPECT_EQ(adapter->UnregisterConstraint(cst), E_FAIL);

    ZUKListPtrZUKSktConstraint list;
    // The adapter only borrows the list, so entries registered through it can be seen directly in
    // the local variable.
    adapter->list = &list;
    EXPECT_EQ(adapter->RegisterConstraint(cst), S_OK);
    EXPECT_EQ(list.Locate(cst), 1);
    EXPECT_EQ(adapter->UnregisterConstraint(cst), S_OK);
    EXPECT_EQ(adapter->GetRegCstCount(nullptr), S_FALSE);
}

} // namespace
