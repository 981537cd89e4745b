#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "panel/PanelFixture.h"

#include <ZUKIDecoderManager.h>
#include <ZUKIEnumSktParameter.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktFrmTlbDecoder.h>
#include <ZUKParmDictionary.h>
#include <ZUKSktAssistantLine.h>
#include <ZUKSktValueFrmTlbVisu.h>

#include <gmock/gmock.h>

#include <limits>

using namespace plexor;
using testing::HasSubstr;

/// An agent of another library, and the extension with which that library shows its length.
class OffsetAgent : public ZUKDialogAgent
{
    ZUK_CLASS(OffsetAgent, ZUKDialogAgent);

public:
    using ZUKDialogAgent::ZUKDialogAgent;

    double offset = 4;
};

class OffsetAgentPanel : public ZUKSktValueFrmTlbVisu
{
    ZUK_DATA_EXTENSION(OffsetAgentPanel, ZUKSktValueFrmTlbVisu, "OffsetAgent");

public:
    OffsetAgentPanel() : ZUKSktValueFrmTlbVisu(ZUKParmDictionary::LengthType()) {}

    double GetParamValue() override { return ZUKSysDynamicCast<OffsetAgent>(this)->offset; }
    HRESULT SetParamValue(double value) override
    {
        ZUKSysDynamicCast<OffsetAgent>(this)->offset = value;
        return S_OK;
    }
};

ZUK_IMPLEMENTS(OffsetAgentPanel, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(OffsetAgentPanel, ZUKISktFrmTlbDecoder);

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

using ValuePanel = PanelFixture;

TEST_F(ValuePanel, EveryWidgetOfEveryToolHasItsTexts)
{
    for (const char* tool : {"line", "circle", "circle diameter", "arc", "circle-3", "ellipse", "hyperbola", "polygon",
                             "conic-tangents", "point"})
    {
        Play(std::string("draw ") + tool);
        ASSERT_FALSE(Palette().GetShown<ZUKDialog>().empty()) << tool;
        for (const ZUKDialog* widget : Palette().GetShown<ZUKDialog>())
        {
            EXPECT_NE(widget->GetTitle(), "") << tool << ": " << widget->GetName();
            EXPECT_NE(widget->GetHelp(), "") << tool << ": " << widget->GetName();
        }
    }
}

TEST_F(ValuePanel, CoordinatesComeFirstUnlessTheSwitchPutsThemLast)
{
    Play("draw line");
    EXPECT_EQ(Names(), "UEditor VEditor Length_Value Angle_Value");

    const ScopedSwitch last("SKT_UVEDITORS_LAST");
    Play("draw line");
    EXPECT_EQ(Names(), "Length_Value Angle_Value UEditor VEditor");
    EXPECT_EQ(Play("move 10 20\n type UEditor 30"), "at 10 20 free\nat 30 20 reference-line:v-axis\n");
}

TEST_F(ValuePanel, WithoutTheSettingCoordinatesAreShownOnlyWhereNothingElseIs)
{
    GetSketcherOptions().showCoordinateEditors = false;
    Play("draw line");
    EXPECT_EQ(Names<ZUKDialog>(), "Length_Label Length_Value Angle_Label Angle_Value");
    EXPECT_THAT(Play("click 10 10\n move 40 50\n type Length_Value 100"), HasSubstr("at 70 90 parameter"));

    Play("draw point");
    EXPECT_EQ(Names<ZUKDialog>(), "Name ULabel UEditor VLabel VEditor");
}

TEST_F(ValuePanel, CoordinatesOutOfRangeAreRefused)
{
    const CapturedTrace trace("OMBRIX_TLBACQ");
    Play("draw point\n move 10 20");
    for (const double metres : {NotANumber, Infinity, -Infinity, 1e300, -1001.0})
    {
        Force("UEditor", metres);
        Force("VEditor", metres);
        EXPECT_EQ(Move({15, 25}), "15 25 free") << metres;
    }
    EXPECT_TRUE(trace.Contains("Valeur hors limites."));
    EXPECT_FALSE(trace.Contains("returns S_OK"));

    Play("type UEditor 0\n type VEditor -7");
    EXPECT_THAT(Finish(), HasSubstr("point p1 0 -7"));
}

TEST_F(ValuePanel, ValuesOutOfRangeAreRefusedAndTheCommandGoesOn)
{
    const std::vector<double> badLengths = {0, -0.005, 1e300, Infinity, NotANumber};
    const std::vector<double> outOfAnyRange = {1e300, -Infinity, NotANumber};
    const struct
    {
        const char* start;
        const char* field;
        const std::vector<double>& values;
    } cases[] = {
        {"draw line", "Length_Value", badLengths},
        {"draw line\n click 10 10", "Length_Value", badLengths},
        {"draw line\n click 10 10", "Angle_Value", outOfAnyRange},
        {"draw circle\n click 10 10", "Radius_Value", badLengths},
        {"draw circle diameter\n click 10 10", "Diameter_Value", badLengths},
        {"draw arc\n click 10 10", "StartAngle_Value", outOfAnyRange},
        {"draw arc\n click 10 10", "SectorAngle_Value", outOfAnyRange},
        {"draw circle-3\n click 10 10\n click 60 20", "Radius_Value", badLengths},
        {"draw ellipse\n click 10 10", "MajorRadius_Value", badLengths},
        {"draw hyperbola\n click 10 10\n click 90 20", "Excentricity_Value", badLengths},
        {"draw polygon\n click 10 10\n click 60 20", "NbSides_Value", outOfAnyRange},
        {"draw conic-tangents\n click 10 10", "AngleEditor", outOfAnyRange},
    };
    for (const auto& [start, field, values] : cases)
    {
        for (const double value : values)
        {
            SCOPED_TRACE(testing::Message() << start << ": " << field << " = " << value);
            Play(start);
            Move({33, 44});
            const std::string untouched = Play("move 40 50\n panel");
            Move({33, 44});
            Force(field, value);
            EXPECT_EQ(Play("move 40 50\n panel"), untouched);
        }
    }
    EXPECT_EQ(Finish(), "");
}

TEST_F(ValuePanel, AnAngleHasNoValueOnItsRoot)
{
    Play("draw conic-tangents\n click 50 50\n move 50 90");
    Move({50, 50});
    EXPECT_THAT(Play("panel"), HasSubstr("field AngleEditor 90\n"));
}

TEST_F(ValuePanel, ARefusedNumberOfSidesGivesWayToThePreviousOne)
{
    Play("draw polygon\n click 10 10\n click 60 10\n move 27 57");
    for (const char* sides : {"30", "2", "-4"})
    {
        EXPECT_THAT(Play(std::string("type NbSides_Value ") + sides), HasSubstr("warning"));
        Palette().Refresh(*GetActiveAssistant());
        EXPECT_EQ(Field("NbSides_Value").GetText(), "5") << sides;
    }
}

TEST_F(ValuePanel, TextThatIsNoFiniteNumberSendsNothing)
{
    Play("draw point\n move 10 20");
    for (const char* text : {"", "abc", "12x", "nan", "inf", "1e999"})
    {
        Field("UEditor").Type(text);
        EXPECT_EQ(Move({15, 25}), "15 25 free") << text;
    }
}

TEST_F(ValuePanel, AFieldBeingEditedKeepsItsTextAndCatchesUpWhenLeft)
{
    Play("draw point\n move 10 20");
    Editor& u = Field("UEditor");

    u.FocusIn();
    Move({11, 21});
    EXPECT_EQ(u.GetText(), "11.000mm") << "the focus alone does not freeze it";

    u.Select(1, 1);
    Move({12, 22});
    EXPECT_EQ(u.GetText(), "11.000mm");
    EXPECT_EQ(Field("VEditor").GetText(), "22.000mm");
    u.FocusOut();
    EXPECT_EQ(u.GetText(), "12.000mm");

    u.Select(2, 2);
    Move({13, 23});
    EXPECT_EQ(u.GetText(), "13.000mm") << "nor does a selection without the focus";

    u.FocusIn();
    u.EnterText("4");
    Move({14, 24});
    u.EnterText("45");
    u.FocusOut();
    EXPECT_EQ(u.GetText(), "45");
    u.Validate();
    EXPECT_EQ(Move({15, 25}), "45 25 reference-line:v-axis");
}

TEST_F(ValuePanel, AFrameThatWasNeverRefreshedKeepsItsValueThroughAFocusChange)
{
    Editor::_useDebugColors = 1;
    const auto length = ZUKQuery<ZUKIOrlMagnitude>(ZUKParmDictionary::LengthType());
    const auto frame = ZUKNew<Editor>(nullptr, "Lone", length, 0.0025, ZUKDlgStyle());
    frame->FocusIn();
    frame->Select(1, 1);
    EXPECT_EQ(frame->GetColor(), (ZUKColor{182, 199, 207}));
    frame->FocusOut();
    EXPECT_EQ(frame->GetColor(), (ZUKColor{189, 227, 156}));
    EXPECT_EQ(frame->GetText(), "2.500mm");
    Editor::_useDebugColors = 0;
}

TEST_F(ValuePanel, ADisabledOrUnknownFieldIsABadStatement)
{
    Play("draw arc\n click 10 10\n click 40 50");
    EXPECT_THAT(Play("panel"), HasSubstr("field Radius_Value 50 disabled\n"));
    EXPECT_THROW(Play("type Radius_Value 5"), ScriptError);
    EXPECT_THROW(Play("type Diameter_Value 5"), ScriptError);

    Field("Radius_Value").Type("5");
    EXPECT_THAT(Play("move -40 10\n panel"), HasSubstr("field Radius_Value 50 disabled\n"));
}

TEST_F(ValuePanel, WidgetsAndTheirDecoderLastAsLongAsTheirGripPoint)
{
    Play("draw line\n move 10 10");
    const ZUKHandle<ZUKSketchingAssistant> agent = GetActiveAssistant();
    const auto decoders = ZUKQuery<ZUKIDecoderManager>(agent);
    const int whileShown = decoders->GetDecoderListSize();
    const ZUKWeakHandle<Editor> length = &Field("Length_Value");
    const ZUKHandle<Editor> u = &Field("UEditor");

    Click({10, 10});
    EXPECT_FALSE(length.GetComponent());
    EXPECT_LT(decoders->GetDecoderListSize(), whileShown);
    EXPECT_EQ(Palette().GetChildCount(), 1);

    u->Type("99");
    EXPECT_EQ(Move({40, 50}), "40 50 free");
    Play("cancel");
    EXPECT_EQ(Palette().GetChildCount(), 0);
}

TEST_F(ValuePanel, AParameterForgetsTheEditorsOfADroppedPanel)
{
    const auto shape = ZUKNew<ZUKSktAssistantLine>();
    ZUKSketchingAssistant& agent = Acquire(shape);
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    ZUKHandle<ZUKISktParameter> length;
    ZUKQuery<ZUKISketchingElement>(shape)->GetParams(parameters.Out());
    parameters->Next(1, length.Out(), nullptr);

    const ZUKHandle<Editor> field = &Field("Length_Value");
    field->Set(nullptr, 0.01);
    const auto decoder = ZUKQuery<ZUKISktFrmTlbDecoder>(length);
    EXPECT_EQ(decoder->Decode(field, nullptr), S_OK);
    Palette().Hide(agent);
    EXPECT_EQ(decoder->Decode(field, nullptr), S_FALSE);
}

TEST_F(ValuePanel, TheVisiblePairFollowsTheKindOfTheRadius)
{
    for (const bool namedRadius : {true, false})
    {
        const auto radius = ZUKNew<ZUKSktLenRadParam>(namedRadius ? "Radius" : "Diameter",
                                                      namedRadius ? "Diameter" : "Radius", ZUKSktLenRadKind::Diameter);
        radius->Assign(5, ZUKISktParameter::Status::Computed);
        Palette().Show(*radius);
        EXPECT_EQ(Names<ZUKDialog>(), "Diameter_Label Diameter_Value");
        EXPECT_EQ(Play("panel"), "field Diameter_Value 10\n");

        radius->SetParamKind(ZUKSktLenRadKind::Radius);
        radius->SetMode(ZUKSktParamMode::Constant);
        Palette().Refresh(*radius);
        EXPECT_EQ(Play("panel"), "field Radius_Value 5 disabled\n");

        radius->SetMode(ZUKSktParamMode::Free);
        Palette().Refresh(*radius);
        EXPECT_EQ(Play("panel"), "field Radius_Value 5\n");
        Palette().Hide(*radius);
    }
}

TEST_F(ValuePanel, AnAgentOfAnotherLibraryGetsAGroupThatConvertsItsValue)
{
    const auto agent = ZUKNew<OffsetAgent>("Offset");
    RunAgent(*agent);
    EXPECT_EQ(Names<ZUKDialog>(), "Label Value");
    Editor& field = Field("Value");
    EXPECT_NE(field.GetTitle(), "");
    EXPECT_DOUBLE_EQ(field.GetValue(), 0.004);

    const auto decoder = ZUKQuery<ZUKISktFrmTlbDecoder>(agent);
    field.Set(nullptr, 0.01);
    EXPECT_EQ(decoder->Decode(&field, nullptr), S_OK);
    field.Set(nullptr, NotANumber);
    EXPECT_EQ(decoder->Decode(&field, nullptr), E_FAIL);
    EXPECT_DOUBLE_EQ(agent->offset, 10);
}

} // namespace
