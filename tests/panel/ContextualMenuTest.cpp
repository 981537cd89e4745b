#include "core/RelatedParameters.h"
#include "core/TraceAddress.h"
#include "panel/ReferenceActions.h"
#include "support/Workbench.h"

#include <ZUKDlgMenu.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKPathElement.h>
#include <ZUKSO.h>
#include <ZUKSktAssistantContextProvAdapter.h>
#include <ZUKSktAssistantLine.h>

#include <gmock/gmock.h>

using namespace plexor;
using testing::HasSubstr;

namespace
{

/// "A | B Sub(C)": a bar for a separator, a minus before what is greyed. Every item must have its texts.
std::string Outline(const ZUKDialog& menu)
{
    std::string text;
    for (ZUKDialog* item : menu.GetChildren())
    {
        text += text.empty() ? "" : " ";
        if (ZUKSysDynamicCast<ZUKDlgSeparatorItem>(item))
        {
            text += '|';
            continue;
        }
        EXPECT_FALSE(item->GetTitle().empty() || item->GetHelp().empty()) << item->GetName();
        text += (item->IsSensitive() ? "" : "-") + item->GetName();
        if (ZUKSysDynamicCast<ZUKDlgSubMenu>(item))
            text += '(' + Outline(*item) + ')';
    }
    return text;
}

class ContextualMenu : public WorkbenchTest
{
protected:
    ContextualMenu() { Play("view 101 101 200\n line L 100 0 130 40\n circle C 50 150 25"); }

    std::string MenuAt(Vec2 position)
    {
        Move(position);
        return Outline(GetEditor().OpenMenu(GetPointer()));
    }

    /// Of the shape being drawn.
    ZUKHandle<ZUKSktAngleParam> Angle() const
    {
        ZUKHandle<ZUKIEnumSktParameter> parameters;
        ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, GetActiveAssistant())
            ->GetParams(parameters.Out());
        while (const auto parameter = NextParameter(*parameters))
        {
            if (auto* angle = ZUKSysDynamicCast<ZUKSktAngleParam>(parameter.Get()))
                return angle;
        }
        return nullptr;
    }

    ZUK2DRep* ReferenceArrow() const
    {
        ZUK2DRep* arrow = nullptr;
        const auto visu = ZUKQuery<ZUKISktStdAssistantVisu>(Angle());
        return visu->BuildRep(GetActiveAssistant()->GetModel(), &arrow) == S_OK ? arrow : nullptr;
    }
};

TEST_F(ContextualMenu, SectionsFollowTheShapeAndWhatIsPicked)
{
    Play("draw point");
    EXPECT_EQ(MenuAt({170, 170}), "-Reset");
    EXPECT_EQ(MenuAt({106, 8}), "| Middle Limits");

    Play("draw circle");
    EXPECT_EQ(MenuAt({170, 170}), "-Reset | -ParamSub()");

    Play("draw line\n click 10 10 free");
    EXPECT_EQ(MenuAt({170, 100}), "-Reset | ParamSub(-AngleReset)");
    EXPECT_EQ(MenuAt({106, 8}),
              "| Middle Limits | Parallel Perpendicular -On | ParamSub(LenRadCopy.Length | AngleRef)");
}

TEST_F(ContextualMenu, TheProviderTakesOnlyARequestWithAMenu)
{
    Play("draw line");
    const auto provider = ZUKQuery<ZUKISktContextProvider>(GetActiveAssistant());
    const CapturedTrace trace("OMBRIX_CTXT");
    EXPECT_EQ(provider->Decode(&GetPointer(), ZUKNew<ZUKDlgMenuIActivateNotification>()), S_FALSE);
    EXPECT_EQ(provider->Decode(&GetPointer(), ZUKNew<ZUKContext>(nullptr)), S_FALSE);
    EXPECT_TRUE(trace.Contains("Notification type : ZUKContext\n"));
    const auto* adapter = ZUKSysDynamicCast<ZUKSktAssistantContextProvAdapter>(provider.Get());
    EXPECT_TRUE(trace.Contains(
        ZUKFormat("::Decode [0x%xExt:%s] <<<<\n", TraceAddress(adapter), GetActiveAssistant()->GetName().c_str())))
        << trace.Text();

    // The parameters' own decoders head their trace the same way.
    MenuAt({170, 100});
    EXPECT_THAT(trace.Text(), testing::ContainsRegex("ZUKSktParamExtIContextDecoder::Decode \\[0x[0-9a-f]+Ext:"));

    EXPECT_EQ(provider->Decode(&GetPointer(), nullptr), E_UNEXPECTED);
    EXPECT_TRUE(ErrorLog().Contains("Entry pointer is null"));
}

TEST_F(ContextualMenu, AnEdgeBehindTheSketchIsPickedThroughItsImage)
{
    GetSketch().MakeTransient(Get("L"), *ZUKNew<ZUKBaseUnknown>());
    const ScopedSwitch forced("VYR_FORCE_USE_VISTREL_ON_BACKGROUND");
    Play("draw line\n click 10 10 free");
    EXPECT_THAT(MenuAt({106, 8}), HasSubstr("Parallel"));
    EXPECT_THAT(Play("choose Parallel"), HasSubstr("at 43.6 54.8 parallel"));
}

TEST_F(ContextualMenu, AnArrowMarksTheAnglesReferenceUntilItIsReset)
{
    Play("draw line\n click 10 10 free\n menu 106 8");
    EXPECT_EQ(ReferenceArrow(), nullptr);

    Play("choose ParamSub/AngleRef\n move 60 60");
    ZUK2DRep* const arrow = ReferenceArrow();
    EXPECT_NE(arrow, nullptr);
    Play("move 70 60\n menu 170 100");
    EXPECT_EQ(ReferenceArrow(), arrow);

    Play("choose ParamSub/AngleReset\n move 60 60");
    EXPECT_EQ(ReferenceArrow(), nullptr);
}

TEST_F(ContextualMenu, AReferenceThatCannotBeReadIsAFailure)
{
    struct UnreadableLine : SketchLine
    {
        using SketchLine::SketchLine;
        HRESULT GetLineData(double*, double*) override { return E_FAIL; }
    };
    Play("draw line\n click 10 10 free");
    const auto line = ZUKNew<UnreadableLine>(Get<SketchLine>("L").GetCurve());
    EXPECT_EQ(ZUKNew<ZUKSktSetAngleRefAction>(*GetActiveAssistant(), *Angle(), *line)->Execute(), E_FAIL);
    EXPECT_FALSE(ZUKAsk<IUnknown>(&ZUKSktAngleParam::GetRefLine, Angle()));
}

TEST_F(ContextualMenu, ACopiedProviderKeepsTheSketchPathAlive)
{
    struct Provider : ZUKSktAssistantContextProvAdapter
    {
        Provider() : ZUKSktAssistantContextProvAdapter(IUnknown::ClassId())
        {
            _SketchFormPath = ZUKNew<ZUKPathElement>();
        }
        ZUKHandle<ZUKSO> DecodeAllSelectedElems(ZUKCommand*, ZUKNotification*) override { return nullptr; }
        using ZUKSktAssistantContextProvAdapter::_SketchFormPath;
    };
    auto original = ZUKNew<Provider>();
    const auto copy = ZUKNew<Provider>(*original);
    EXPECT_EQ(copy->_SketchFormPath.Get(), original->_SketchFormPath.Get());
    original.Reset();
    EXPECT_TRUE(copy->_SketchFormPath->Clone());
}

} // namespace
