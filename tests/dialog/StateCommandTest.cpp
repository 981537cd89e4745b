/*
 * Drives a dialog state command with moves and clicks and checks how the engine treats it and its
 * agents. Agents and command append words to one string owned by the test, so the text shows the
 * order of activation, decoding, reset, cancel and destruction. A click gives the current agent
 * its value, a guard sees that, and the transition moves on or ends the command. The last test
 * runs a path element agent by itself, with no command around it.
 */
#include "support/Workbench.h"

#include <ZUKIDecoderManager.h>
#include <ZUKPathElementAgent.h>

namespace plexor
{

/// Writes down what the engine does to it. A click is its value.
class SpyAgent : public ZUKDialogAgent, public ZUKIDecoderAgent
{
    ZUK_CLASS(SpyAgent, ZUKDialogAgent);

public:
    SpyAgent(const char* name, std::string& log) : ZUKDialogAgent(name), _Log(log) {}

    ZUKStatusChangeRC Activate(ZUKCommand*, ZUKNotification*) override
    {
        Note("activate");
        ZUKQuery<ZUKIDecoderManager>(this)->AddDecoder(this);
        return ZUKStatusChangeRC::Completed;
    }
    void InitDecode() override { Note("init"); }
    void ResetDecode() override
    {
        Note("reset");
        ZUKQuery<ZUKIDecoderManager>(this)->RemoveDecoder(this);
    }
    HRESULT Decode(ZUKCommand*, ZUKNotification* notification) override
    {
        Note("decode");
        // A click is accepted with 0 and other events with 1; the guard in BuildGraph then sees an
        // output for the click only.
        Accept(notification, ZUKSysDynamicCast<ZUKActivate>(notification) ? 0 : 1);
        return E_FAIL;
    }

private:
    void Note(const char* what) { _Log += GetName() + '.' + what + ' '; }

    // Refers to the test's string, which has to outlive the agent.
    std::string& _Log;
};

class SpyAgentDecoders : public ZUKDecoderManagerImpl
{
    ZUK_DATA_EXTENSION(SpyAgentDecoders, ZUKDecoderManagerImpl, "SpyAgent");
};

ZUK_IMPLEMENTS(SpyAgentDecoders, ZUKIDecoderManager);

namespace
{

/// Two clicks; the first adds a point to the sketch.
class SpyCommand : public ZUKStateCommand
{
public:
    SpyCommand(Sketch& sketch, std::string& log) : ZUKStateCommand("Spy"), _Sketch(sketch), _Log(log) {}
    ~SpyCommand() override { _Log += "destroyed"; }

    void BuildGraph() override
    {
        const ZUKDialogState* first = AddDialogState({_A});
        const ZUKDialogState* second = AddDialogState({_B});
        const auto clicked = [this] { return GetLastModifiedAgent()->IsOutputSet(); };
        AddTransition({.from = first, .to = second, .guard = clicked, .action = [this] { _Sketch.AddPoint({1, 1}); }});
        // A move fails the guard above and comes here. The state leads back to itself without a
        // reset or a new init, hence just "a.decode stay ".
        AddTransition({.from = first, .to = first, .action = [this] { _Log += "stay "; }});
        // With no target state this transition ends the command.
        AddTransition({.from = second, .guard = clicked});
    }

    ZUKStatusChangeRC Cancel(ZUKCommand*, ZUKNotification* notification) override
    {
        const auto why = ZUKSysDynamicCast<ZUKStateCancelNotification>(notification)->GetType();
        // The number is the enumerator's value: 0 at a normal end, 1 for an interruption, 2 for an
        // undo.
        _Log += "cancel" + std::to_string(static_cast<int>(why)) + ' ';
        return ZUKStatusChangeRC::Completed;
    }

private:
    Sketch& _Sketch;
    // Must stay declared before the agents, because members are initialised in this order and both
    // initialisers read it.
    std::string& _Log;
    ZUKHandle<SpyAgent> _A = ZUKNew<SpyAgent>("a", _Log);
    ZUKHandle<SpyAgent> _B = ZUKNew<SpyAgent>("b", _Log);
};

TEST(StateCommand, RunsItsGraphOneEventAtATime)
{
    // Declared before the bench, so it is still there if the bench's teardown destroys a command.
    std::string log;
    Workbench bench;
    bench.GetEditor().Start(ZUKNew<SpyCommand>(bench.GetSketch(), log));
    EXPECT_EQ(std::exchange(log, {}), "a.activate a.init ");
    bench.Move({0, 0});
    EXPECT_EQ(std::exchange(log, {}), "a.decode stay ");
    bench.Click({0, 0});
    EXPECT_EQ(std::exchange(log, {}), "a.decode a.reset b.activate b.init ");
    bench.Click({0, 0});
    EXPECT_EQ(log, "b.decode b.reset cancel0 destroyed");
    EXPECT_EQ(bench.GetEditor().GetSDO()->GetSize(), 0);
    // The point comes from the first transition's action at a fixed (1, 1), not from the click at
    // (0, 0), and the second click adds none.
    EXPECT_EQ(bench.Finish(), "point p1 1 1\n");
}

TEST(StateCommand, KeepsItsWorkAtAnInterruptionUnlessItOrTheUserAsksForAnUndo)
{
    using Why = ZUKStateCancelNotification::Type;
    for (const auto& [why, asks, sketch] : {std::tuple(Why::Interruption, false, "point p1 1 1\n"),
                                            std::tuple(Why::Interruption, true, ""), std::tuple(Why::Undo, false, "")})
    {
        std::string log;
        Workbench bench;
        auto command = ZUKNew<SpyCommand>(bench.GetSketch(), log);
        if (asks)
            command->ExecuteUndoAtEnd();
        // Hands over the test's handle; keeping it would hold the command alive and "destroyed"
        // would be missing from the log below.
        bench.GetEditor().Start(std::move(command));
        bench.Click({0, 0});
        bench.GetEditor().Stop(why);
        EXPECT_TRUE(log.ends_with(why == Why::Undo ? "cancel2 destroyed" : "cancel1 destroyed")) << log;
        EXPECT_EQ(bench.Finish(), sketch);
    }
}

TEST(PathElementAgent, PreselectsOnAMoveAndStoresOnAClick)
{
    Workbench bench;
    bench.Play("line L 10 10 50 10\n circle C 30 40 10");
    const auto agent = ZUKNew<ZUKPathElementAgent>("Line", "2DLine");
    bench.RunAgent(*agent);
    const ZUKSO& preselection = bench.GetEditor().GetPSO()->GetContent();

    bench.Move({20, 10.5});
    EXPECT_EQ(preselection.GetSize(), 1);
    // (40, 40) is the rightmost point of circle C, so the click hits an element, but one of the
    // wrong type.
    bench.Click({40, 40});
    EXPECT_EQ(preselection.GetSize(), 0);
    EXPECT_FALSE(agent->IsOutputSet()) << "a circle is not of the wanted type";

    bench.Click({20, 10.5});
    EXPECT_TRUE(agent->IsOutputSet());
    EXPECT_TRUE(bench.Get("L").IsEqual(agent->GetElementValue()));
    EXPECT_TRUE(bench.GetEditor().GetHSO()->GetContent().IsMember(agent->GetValue()));
    // Nothing was stored before the click, so undo goes back to null and redo brings the element
    // back.
    EXPECT_EQ(agent->UndoValue(), nullptr);
    EXPECT_NE(agent->RedoValue(), nullptr);
}

} // namespace
} // namespace plexor
