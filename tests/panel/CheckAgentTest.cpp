#include "panel/PanelFixture.h"

#include <ZUKDlgCheckButton.h>
#include <ZUKIDecoderManager.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktFrmTlbDecoder.h>
#include <ZUKSktCheckAgent.h>
#include <ZUKSktPoint.h>

using namespace plexor;

namespace
{

/// Offers an option beside a point, and counts the option's valuations.
class OptionCommand : public ZUKStateCommand
{
public:
    OptionCommand() : ZUKStateCommand("Option")
    {
        _Point->SetCurrentElem(ZUKQuery<ZUKISketchingElement>(ZUKNew<ZUKSktPoint>()), 1);
    }

    void BuildGraph() override
    {
        const ZUKDialogState* state = AddDialogState({option, _Point});
        AddTransition({.from = state,
                       .to = state,
                       .guard = [this] { return IsLastModifiedAgent(option); },
                       .action = [this] { ++valuations; }});
    }

    const ZUKHandle<ZUKSktCheckAgent> option = ZUKNew<ZUKSktCheckAgent>("Closed");
    int valuations = 0;

private:
    const ZUKHandle<ZUKSketchingAssistant> _Point = ZUKNew<ZUKSketchingAssistant>("Point");
};

class CheckAgent : public PanelFixture
{
protected:
    ZUKHandle<OptionCommand> Start()
    {
        auto command = ZUKNew<OptionCommand>();
        GetEditor().Start(command);
        return command;
    }

    ZUKDlgCheckButton& Button() { return *Palette().GetShown<ZUKDlgCheckButton>().at(0); }
};

TEST_F(CheckAgent, AClickChangesTheStateAndValuatesOnce)
{
    const auto command = Start();
    EXPECT_EQ(Button().GetName(), "Closed_Check");
    EXPECT_NE(Button().GetTitle(), "");

    ASSERT_TRUE(Button().Click());
    EXPECT_EQ(command->option->GetState(), 1);
    EXPECT_EQ(ZUKQuery<ZUKISktFrmTlbDecoder>(command->option)->Decode(&Button(), nullptr), E_FAIL);
    Move({10, 10});
    EXPECT_EQ(command->valuations, 1);

    ASSERT_TRUE(Button().Click());
    EXPECT_EQ(command->option->GetState(), 0);
    EXPECT_EQ(command->valuations, 2);
}

TEST_F(CheckAgent, TheButtonFollowsTheAgentAtTheNextRefresh)
{
    const auto command = Start();
    int published = 0;
    ZUKEventSubscriber listener;
    listener.AddCallback(command->option, ZUKAgentValuationNotif::ClassName(),
                         [&](ZUKBaseUnknown*, ZUKNotification*) { ++published; });

    command->option->SetSensitivity(0);
    command->option->ModifyState(7);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(Button().GetState(), ZUKDlgCheckState::Unchecked);

    Palette().Refresh(*command->option);
    EXPECT_EQ(Button().GetState(), ZUKDlgCheckState::Checked);
    EXPECT_FALSE(Button().Click());
}

TEST_F(CheckAgent, ItsButtonsShareOneDecoderThatGoesWithTheLast)
{
    const auto agent = ZUKNew<ZUKSktCheckAgent>("Closed");
    const auto decoders = ZUKQuery<ZUKIDecoderManager>(agent);
    const auto other = ZUKNew<ToolsPalette>(nullptr);
    Palette().Show(*agent);
    other->Show(*agent);
    EXPECT_EQ(decoders->GetDecoderListSize(), 1);
    Palette().Hide(*agent);
    EXPECT_EQ(decoders->GetDecoderListSize(), 1);
    other->Hide(*agent);
    EXPECT_EQ(decoders->GetDecoderListSize(), 0);
}

TEST_F(CheckAgent, ItTakesThePlaceOfCoordinatesThatTheSettingDoesNotAskFor)
{
    Start();
    EXPECT_EQ(Names(), "UEditor VEditor");
    GetSketcherOptions().showCoordinateEditors = false;
    Start();
    EXPECT_EQ(Names<ZUKDialog>(), "Closed_Check");
}

} // namespace
