/*
 * Follows how a sketching agent turns pointer moves, clicks and candidates from outside into a
 * valuation. A move normally gives a preview and a click an accepted value, unless a filter or the
 * shape refuses. Candidates passed in through ZUKSktAssistantToolbox go through the same modes and
 * are accepted once they leave no freedom. The tests read the outcome from the agent's mode, its
 * projected position, or the text that Move and Click return.
 */
#include "support/Workbench.h"

#include <ZUKAcquisitionFilter.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantLine.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintFactory.h>

using namespace plexor;
using Mode = ZUKSketchingAssistant::ValuationMode;

namespace
{

// Turns down whatever it is asked about and notes the mode the agent was in at that moment, so a
// test can see both how often and when it was consulted.
class RefusingFilter : public ZUKAcquisitionFilter
{
public:
    bool Test() override
    {
        modesSeen.push_back(ZUKSysDynamicCast<ZUKSketchingAssistant>(GetCommand())->GetValuation());
        return false;
    }

    std::vector<Mode> modesSeen;
};

class Valuation : public WorkbenchTest
{
protected:
    Valuation() { Play("view 101 101 200\n line A 10 50 110 50"); }

    /// Keeps an access of the shape on the line through that point.
    ZUKHandle<ZUKSktConstraint> OnLine(ZUKSketchingAssistant& agent, int access, ZUKSktConstraintType type, Vec2 point,
                                       Vec2 direction)
    {
        // The candidate is built for the agent's current element, so the agent needs one before
        // this is called.
        const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, agent);
        ZUKHandle<ZUKSktConstraint> candidate;
        // The line is defined by the point and direction passed in, not by the geometry of A,
        // which only serves as the reference element. A caller may thus ask for a vertical line
        // although A is horizontal.
        ZUKSktConstraintFactory().CreateLineicConstraint(shape, access, &Get("A"), type, point.data(), point.data(),
                                                         direction.data(), *candidate.Out());
        return candidate;
    }
};

} // namespace

TEST_F(Valuation, AMovePreviewsAndAClickAccepts)
{
    ZUKSketchingAssistant& agent = Acquire(ZUKNew<ZUKSktAssistantLine>());
    std::string heard;
    ZUKEventSubscriber subscriber;
    subscriber.AddCallback(&agent, "ZUKAgentPrevaluationNotif", [&](auto*, auto*) { heard += "move "; });
    subscriber.AddCallback(&agent, "ZUKAgentValuationNotif", [&](auto*, auto*) { heard += "click "; });

    const ZUKMathPoint2D* position = nullptr;
    // Before the first move there is no position to give.
    EXPECT_EQ(agent.GetProjectedPos(position), E_FAIL);
    Move({30, 50.5});
    EXPECT_EQ(agent.GetValuation(), Mode::Prevaluation);
    EXPECT_FALSE(agent.IsOutputSet());

    // The pointer is 0.5 above A, so the accepted position is pulled down to (30, 50).
    Click({30, 50.5});
    Click({30, 50.5});
    EXPECT_EQ(heard, "move click ") << "the second click at the same place is skipped";
    EXPECT_TRUE(agent.IsOutputSet());
    ASSERT_EQ(agent.GetProjectedPos(position), S_OK);
    EXPECT_TRUE(IsNear(*position, {30, 50}));

    // Starting over clears the mode, and without a valuation no constraint can be created.
    agent.InitializeAcquisition();
    EXPECT_EQ(agent.GetValuation(), Mode::NoValuation);
    EXPECT_EQ(agent.CreateModelConstraint(nullptr), E_FAIL);
}

TEST_F(Valuation, TheFilterJudgesClicksAndOnRequestMoves)
{
    ZUKSketchingAssistant& agent = Acquire(ZUKNew<ZUKSktAssistantLine>());
    RefusingFilter filter;
    agent.SetFilter(&filter);

    // The filter is not asked about this move, which is why only two calls are recorded at the
    // end: the click, and the move after the behavior is set.
    EXPECT_EQ(Move({30, 70}), "30 70 free");
    EXPECT_EQ(Click({30, 70}), "none");
    agent.SetBehavior(0x8000);
    EXPECT_EQ(Move({40, 70}), "none");
    EXPECT_EQ(filter.modesSeen, std::vector(2, Mode::Valuating));
    EXPECT_FALSE(agent.IsOutputSet());
    // The filter is a local object, so the agent must let go of it before it goes out of scope.
    agent.SetFilter(nullptr);
}

TEST_F(Valuation, APositionThatTheShapeRefusesLeavesNothingValuated)
{
    Play("draw line\n click 30 70\n move 50 90");
    // The line already starts at (30, 70), so a second click there would give it no length.
    EXPECT_EQ(Click({30, 70}, Free), "none");
    EXPECT_EQ(Click({75, 110}), "75 110 free") << "the command went on waiting";
}

TEST_F(Valuation, CandidatesFromOutsideAcceptOnceNoFreedomIsLeft)
{
    ZUKSketchingAssistant& agent = Acquire(ZUKNew<ZUKSktAssistantLine>());
    Move({30, 70});
    const auto insertLocked = [&](Vec2 point, Vec2 direction)
    {
        const auto candidate = OnLine(agent, 1, ZUKSktConstraintType::OnReferenceLine, point, direction);
        candidate->Lock();
        return ZUKSktAssistantToolbox::ValuateFromDOF2(agent, *candidate, 7);
    };

    // The first lock is the vertical x = 35 and leaves the height open, so it only previews. The
    // second, the horizontal y = 80, takes the last freedom and the agent accepts (35, 80).
    EXPECT_EQ(insertLocked({35, 70}, {0, 1}), S_OK);
    EXPECT_EQ(agent.GetValuation(), Mode::Prevaluation);
    EXPECT_EQ(insertLocked({30, 80}, {1, 0}), S_OK);
    EXPECT_EQ(agent.GetValuation(), Mode::Valuation);

    const ZUKMathPoint2D* position = nullptr;
    unsigned long word = 0;
    ASSERT_EQ(agent.GetProjectedPos(position), S_OK);
    EXPECT_TRUE(IsNear(*position, {35, 80}));
    // The number handed over with the candidates comes back unchanged with the valuation.
    EXPECT_EQ(agent.GetParamValuation(&word), S_OK);
    EXPECT_EQ(word, 7U);
}

TEST_F(Valuation, ALocusAcceptsOnlyWhenItSettlesTheSingleParameter)
{
    Play("draw infinite-line\n click 20 80 free\n move 50 95 free");
    ZUKSketchingAssistant& agent = *GetActiveAssistant();
    const CapturedTrace trace("OMBRIX_ACQ");

    // A locus for access 3 alone does not settle the line, so the agent stays at a preview.
    const auto across = OnLine(agent, 3, ZUKSktConstraintType::OnSupport, {50, 95}, {0, 1});
    EXPECT_EQ(ZUKSktAssistantToolbox::ValuateFromDOF(agent, *across, 0), S_OK);
    EXPECT_EQ(agent.GetValuation(), Mode::Prevaluation) << trace.Text();

    // From the clicked (20, 80) to the pointer at (50, 95) the step is (30, 15), which is the
    // direction (2, 1). The candidate thus agrees with the previewed line and settles its
    // direction.
    const auto along = OnLine(agent, 2, ZUKSktConstraintType::Parallel, {50, 95}, Normalized(Vec2(2, 1)));
    EXPECT_EQ(ZUKSktAssistantToolbox::ValuateFromDOF(agent, *along, 0), S_OK);
    EXPECT_EQ(agent.GetValuation(), Mode::Valuation) << trace.Text();
}

TEST_F(Valuation, ATypedValueGivesWayToALockThatItRulesOut)
{
    Play("draw line\n click 20 100 free\n move 50 140 free\n type Length_Value 25");
    // The line x = 90 is 70 away from the start at x = 20, so no end point on it can keep the
    // typed length of 25. The lock wins, and the move ends at (90, 160).
    const auto outOfReach = OnLine(*GetActiveAssistant(), 3, ZUKSktConstraintType::OnReferenceLine, {90, 140}, {0, 1});
    outOfReach->Lock();
    EXPECT_EQ(ZUKSktAssistantToolbox::ValuateFromDOF2(*GetActiveAssistant(), *outOfReach, 0), S_OK);
    EXPECT_EQ(Move({85, 160}), "90 160 reference-line:A");
}

TEST_F(Valuation, ALockAddedByTheCommandHoldsEveryMove)
{
    ZUKSketchingAssistant& agent = Acquire(ZUKNew<ZUKSktAssistantLine>());
    ASSERT_EQ(agent.AddLockCst(*OnLine(agent, 1, ZUKSktConstraintType::OnSupport, {10, 50}, {1, 0})), S_OK);
    EXPECT_EQ(Move({30, 90}), "30 50 on-support:A");
    // A ends at x = 110, yet x = 140 is accepted: the lock holds the point on the endless line
    // through A, not on the segment.
    EXPECT_EQ(Move({140, 20}), "140 50 on-support:A");
}

TEST_F(Valuation, AFailureIsNotTakenForARefusal)
{
    const auto agent = ZUKNew<ZUKSketchingAssistant>("Pick");
    // The element is set by hand because this agent is not run through Acquire, and OnLine reads
    // it.
    agent->SetCurrentElem(ZUKNew<ZUKSktAssistantLine>(), 1);
    // With an empty active path there is no sketch to work in. That has to come back as E_FAIL,
    // not as a candidate that was merely refused.
    GetEditor().SetUIActiveObject(ZUKPathElement());
    const auto candidate = OnLine(*agent, 1, ZUKSktConstraintType::OnSupport, {30, 50}, {1, 0});
    EXPECT_EQ(ZUKSktAssistantToolbox::ValuateFromDOF2(*agent, *candidate, 0), E_FAIL);
    agent->InitializeAcquisition();
    // An agent that was never given an element fails in the same way.
    EXPECT_EQ(ZUKSktAssistantToolbox::ValuateFromDOF(*ZUKNew<ZUKSketchingAssistant>("Idle"), *candidate, 0), E_FAIL);
}
