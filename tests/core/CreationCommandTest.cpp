/*
 * Runs drawing commands through clicks, typed values, cancellations and resets, and checks what
 * they leave in the sketch. Scripted scenes cover the ordinary tools; a command of the file's own,
 * which does not finish by itself, lets a test choose how it ends. Its two assistants share one
 * line, so that the first click gives the start and later clicks the end. The fixture also listens
 * to the sketch and records in which order it is asked to evaluate and update.
 */
#include "support/Workbench.h"

#include <ZUKComBaseSmartGeom.h>
#include <ZUKIDecoderManager.h>
#include <ZUKIModelEvents.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktModelAccess.h>
#include <ZUKISktSmartGeometry.h>
#include <ZUKModelNotifications.h>
#include <ZUKSktAssistantLine.h>
#include <ZUKSktPoint.h>

#include <gmock/gmock.h>

using namespace plexor;
using testing::HasSubstr;
using testing::Not;
using Why = ZUKStateCancelNotification::Type;

/// An element that notes the draw modes it is given.
class DrawModeWitness : public ZUKIModelEvents
{
    ZUK_CLASS(DrawModeWitness, ZUKBaseUnknown);

public:
    // Other notifications are ignored, so the list holds nothing but draw modes, in order of
    // arrival.
    void Dispatch(const ZUKNotification& notification) override
    {
        if (const auto* change = ZUKSysDynamicCast<ZUKModifyDrawMode>(&notification))
            modes.push_back(change->GetDrawMode());
    }

    std::vector<ZUKVisDrawMode> modes;
};

ZUK_IMPLEMENTS(DrawModeWitness, ZUKIModelEvents);

namespace
{

/// Makes an element at its first update and changes it at the others, as the conics do.
class LineWithPendingElement : public ZUKSktAssistantLine
{
public:
    HRESULT Update(const double[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override
    {
        // exchange returns the old flag while setting it: false at the first update, which reports
        // the element as created, and true from then on, which reports it as modified.
        ZUKAppendComponent(std::exchange(_Made, true) ? modified : created, pending);
        return S_OK;
    }

    const ZUKHandle<DrawModeWitness> pending = ZUKNew<DrawModeWitness>();

private:
    bool _Made = false;
};

/// Makes a model point on demand before the commit, as the shapes with a centre or a focus do.
class LineWithEagerPoints : public ZUKSktAssistantLine
{
public:
    HRESULT GetPointData(int access, const double pos[2], double point[2]) override
    {
        // A null position asks whether the point exists, not where it is: the answer is S_OK and
        // `point` is left untouched.
        return pos ? ZUKSktAssistantLine::GetPointData(access, pos, point) : S_OK;
    }
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override
    {
        return ZUKSktPoint().GetModelAccess(access, pos, iid, out);
    }
};

/// A line whose command goes on after the second click, so that a test can end it in every way.
class EndlessLineCommand : public ZUKComBaseSmartGeom
{
public:
    explicit EndlessLineCommand(unsigned char undoAtInterrupt, HRESULT initStatus = S_OK,
                                ZUKHandle<ZUKSktAssistantLine> line = ZUKNew<ZUKSktAssistantLine>())
        : ZUKComBaseSmartGeom("Line", 0, ZUKCommandMode::Exclusive, 1, undoAtInterrupt),
          _Line(std::move(line)),
          _InitStatus(initStatus)
    {
        // Both assistants drive the same line, with access 1 for its start and 2 for its end.
        start->SetCurrentElem(_Line, 1);
        end->SetCurrentElem(_Line, 2);
    }
    ~EndlessLineCommand() override { start->InitializeAcquisition(); }

    const ZUKHandle<ZUKSketchingAssistant> start = ZUKNew<ZUKSketchingAssistant>("Start");
    const ZUKHandle<ZUKSketchingAssistant> end = ZUKNew<ZUKSketchingAssistant>("End");

private:
    void BuildSpecificGraph() override
    {
        const auto* first = AddDialogState({start});
        const auto* second = AddDialogState({end});
        AddTransition({first, second, IsLastSktAssistantValuation(start), {}, [this] { SetGripPoint(); }});
        // Leads from the second state back to itself, so that further clicks are accepted and the
        // command ends when the editor stops it.
        AddTransition({second, second, IsLastSktAssistantValuation(end), {}, [this] { SetGripPoint(this); }});
    }

    ZUKISktSmartGeometry* GetSmartGeometry() override { return _Line; }
    ZUKISketchingElement* GetSketchingElement() override { return _Line; }
    unsigned char IsNewPointRequired(int) override { return 1; }
    int GetGripPointIndex() override { return 0; }
    HRESULT GetInitStatus() override { return _InitStatus; }
    ZUKListValZUKBaseUnknown_var* GetCreatedElements() override { return &_Created; }
    unsigned char HasCreatedElements() override { return end->IsOutputSet(); }
    int GetAgents(ZUKListPtrZUKDialogAgent& agents) override
    {
        // The list has a null entry between the two assistants, so code that walks it has to cope
        // with gaps.
        agents = {start, nullptr, end};
        return 0;
    }

    ZUKHandle<ZUKSktAssistantLine> _Line;
    ZUKListValZUKBaseUnknown_var _Created;
    HRESULT _InitStatus;
};

class CreationCommand : public WorkbenchTest, public SketchListener
{
protected:
    // Listening starts after the scene is played, so that the requests made while building it are
    // not recorded.
    CreationCommand()
    {
        Play("view 101 101 200\n line A 10 50 110 50\n point P 150 130");
        GetSketch().AddListener(*this);
    }
    ~CreationCommand() override { GetSketch().RemoveListener(*this); }

    void OnEvaluate() override { _Requests += "evaluate "; }
    void OnUpdate() override { _Requests += "update "; }

    std::string _Requests;
};

} // namespace

TEST_F(CreationCommand, AnInterruptionAtAnyStepLeavesTheSketchAsItWas)
{
    const std::string before = Finish();
    const std::string steps[] = {"move 30 50.5", "click 30 50.5", "move 150.5 130.5", "move 90 90 lock"};
    // Each round starts the tool afresh and plays one step more than the round before, so every
    // tool is interrupted after each of the four steps. The text of the sketch must match the one
    // taken before any drawing.
    for (const std::string tool : {"line", "symmetric-line", "plain-line", "arc"})
    {
        std::string script = "draw " + tool;
        for (const std::string& step : steps)
        {
            script += '\n' + step;
            Play(script);
            EXPECT_EQ(Finish(), before) << script;
        }
    }
}

TEST_F(CreationCommand, HowItIsCancelledDecidesWhetherItCommits)
{
    // Undo discards the line although undoAtInterrupt is 0, and End commits it although the flag
    // is 1; the flag decides for an interruption alone.
    const struct
    {
        Why why;
        unsigned char undoAtInterrupt;
        std::size_t constraintsMade;
    } cases[] = {{Why::Interruption, 1, 0}, {Why::Undo, 0, 0}, {Why::Interruption, 0, 1}, {Why::End, 1, 1}};

    double x = 20;
    for (const auto& [why, undoAtInterrupt, constraintsMade] : cases)
    {
        const std::size_t before = GetSketch().GetConstraints().size();
        const auto command = ZUKNew<EndlessLineCommand>(undoAtInterrupt);
        GetEditor().Start(command);
        // Starts at x = 29, 38, 47 and 56 on line A, clear of the lines that earlier rounds have
        // committed. This click gives the one constraint that is counted; the next is free and
        // adds none.
        Click({x += 9, 50.5});
        Click({2 * x, 180}, Free);
        GetEditor().Stop(why);
        EXPECT_EQ(GetSketch().GetConstraints().size() - before, constraintsMade) << x;
        // However the command was stopped, its assistant must no longer have a decoder attached.
        EXPECT_EQ(ZUKQuery<ZUKIDecoderManager>(command->end)->GetDecoderListSize(), 0);
    }
}

TEST_F(CreationCommand, AFreeClickMakesARequiredPointUnlessEndPointsAreTurnedOff)
{
    const std::size_t before = GetSketch().GetGeometries().size();
    // The round with "1" comes first: it adds no point, so the same initial count serves both
    // rounds. The last round leaves the variable null.
    for (const char* variable : {"1", static_cast<const char*>(nullptr)})
    {
        g_ZUKSketchEndPoints = variable;
        GetEditor().Start(ZUKNew<EndlessLineCommand>(1, S_OK, ZUKNew<LineWithEagerPoints>()));
        Click({20, 170}, Free);
        EXPECT_EQ(GetSketch().GetGeometries().size() - before, variable ? 0U : 1U);
    }
}

TEST_F(CreationCommand, TheSketchIsSolvedOnlyWhenTheShapeIsTiedToIt)
{
    // A free start needs an update alone. A start on the line or on the point ties the shape to
    // the sketch, and then an evaluation comes before the update.
    const std::pair<std::string, std::string> starts[] = {
        {"click 20 170 free", "update "}, {"click 30 50.5", "evaluate update "}, {"click 150 130", "evaluate update "}};
    for (const auto& [start, requests] : starts)
    {
        _Requests.clear();
        Play("draw line\n" + start + "\n click 77 99 free");
        EXPECT_EQ(_Requests, requests) << start;
    }
}

TEST_F(CreationCommand, ATypedValueBecomesADimensionOnlyWhenThoseAreWanted)
{
    // The pointer is at (30, 40) from the start, a length of 50. The typed 25 halves that, which
    // puts the end at (20 + 15, 100 + 20) = (35, 120) with or without a dimension.
    const std::string draw = "draw line\n click 20 100 free\n move 50 140\n type Length_Value 25\n click 50 140 free";
    Play("set dimensions off\n" + draw);
    EXPECT_THAT(Finish(), testing::AllOf(HasSubstr("20 100 35 120"), Not(HasSubstr("constraint"))));
    Play("set dimensions on\n" + draw);
    EXPECT_THAT(Finish(), HasSubstr("constraint length"));
}

TEST_F(CreationCommand, PendingGeometryIsUnpickableUntilTheLastClick)
{
    Play("draw ellipse\n click 60 120 free\n click 100 120 free\n move 60 135 free");
    const auto& all = GetSketch().GetGeometries();
    const auto pending = std::find_if(all.begin(), all.end(), [](const auto& one) { return !one->IsPickable(); });
    ASSERT_NE(pending, all.end());
    // A handle of its own keeps the element reachable, since the click that follows may change the
    // list the iterator points into.
    const ZUKHandle<SketchGeometry> ellipse = *pending;
    Click({60, 140}, Free);
    EXPECT_TRUE(ellipse->IsPickable());
}

TEST_F(CreationCommand, PendingGeometryIsDrawnInXorModeOnlyOnRequest)
{
    const auto draw = [this]
    {
        const auto line = ZUKNew<LineWithPendingElement>();
        GetEditor().Start(ZUKNew<EndlessLineCommand>(1, S_OK, line));
        Click({20, 170}, Free);
        Click({70, 130}, Free);
        return line->pending->modes;
    };
    EXPECT_TRUE(draw().empty());
    const ScopedSwitch xorVisu("SKETCHER_XOR_VISU");
    // Xor is set while the element is pending, and Normal restores it at the commit. The first
    // call, before the switch, must have sent neither.
    EXPECT_EQ(draw(), (std::vector{ZUKVisDrawMode::Xor, ZUKVisDrawMode::Normal}));
}

TEST_F(CreationCommand, AResetShapeForgetsTheCandidatesRegisteredForItsCommit)
{
    // The click lands on line A, which registers one candidate for the commit. The count is read
    // through the same interface before and after the reset.
    Play("draw line\n click 30 50.5");
    ZUKSketchingAssistant& agent = *GetActiveAssistant();
    const auto modelAccess = ZUKAsk<ZUKISktModelAccess>(&ZUKSketchingAssistant::GetCurrentElem, agent);
    int count = 0;
    modelAccess->GetRegCstCount(&count);
    EXPECT_EQ(count, 1);
    agent.InitializeAcquisition();
    modelAccess->GetRegCstCount(&count);
    EXPECT_EQ(count, 0);
}

TEST_F(CreationCommand, MisuseIsReportedAndHarmless)
{
    // A failing initial status keeps the command from activating any assistant.
    GetEditor().Start(ZUKNew<EndlessLineCommand>(1, E_FAIL));
    EXPECT_EQ(GetActiveAssistant(), nullptr);

    const auto command = ZUKNew<EndlessLineCommand>(1);
    GetEditor().Start(command);
    const CapturedTrace trace("TESSAVIA_COM");
    // Called directly, with no event behind it, so there is no assistant to work on: it returns 0
    // and logs the invalid argument.
    EXPECT_EQ(command->OnValuation(), 0);
    EXPECT_TRUE(trace.Contains("Line::OnValuation returned : FALSE\n"));
    EXPECT_TRUE(AbendLog().Contains("Invalid argument for __AssertAgentIsAnAssistant"));

    Move({30, 70});
    // Clears what the move had acquired, so the grip point has nothing to use. The call still
    // returns 1, and the log is the sign of misuse.
    command->start->InitializeAcquisition();
    EXPECT_EQ(command->SetGripPoint(), 1);
    EXPECT_TRUE(AbendLog().Contains("Standard action used in an invalid context."));
}
