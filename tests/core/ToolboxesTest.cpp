/*
 * Exercises the toolboxes, element stacks and agents on a small sketch played into the workbench.
 * Most checks follow one pattern: build paths or aim the pointer at known coordinates, call a
 * function, then compare its result code and what it left in selection sets, stacks or logs.
 * Several tests depend on lifetime, where an object asked to go away remains until
 * ZUKCleaner::EndTransaction runs. The element stacks are single shared instances, so a test that
 * fills one also empties it.
 */
#include "support/Workbench.h"

#include <ZUKCleaner.h>
#include <ZUKCmdSwitchAgent.h>
#include <ZUKI2DWFGeometry.h>
#include <ZUKI3DDecoderAgent.h>
#include <ZUKISO.h>
#include <ZUKISketch.h>
#include <ZUKISktConstraintDecoder.h>
#include <ZUKISktContextProvider.h>
#include <ZUKIndicatePathElement.h>
#include <ZUKManipulator.h>
#include <ZUKNotifSenderDecorator.h>
#include <ZUKSktAgentFactory.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktFarElementStack.h>
#include <ZUKSktFlyOverFarElementStack.h>
#include <ZUKSktManipulatorAssistant.h>
#include <ZUKSktSketcherSettingsToolbox.h>
#include <ZUKSktStandardSketchingAgent.h>

using namespace plexor;
using Toolbox = ZUKSktEditorToolbox;

namespace
{

// The sketch holds three horizontal lines from x = 10 to x = 90, at y = 50, 70 and 90, and the
// pointer positions in the tests are chosen against these heights. The aliases below reuse the
// fixture, so that its tests are reported under separate suite names.
class Toolboxes : public WorkbenchTest
{
protected:
    Toolboxes() { Play("line A 10 50 90 50\n line B 10 70 90 70\n line C 10 90 90 90"); }

    // Builds a new path object on each call. Two calls with the same name therefore give distinct
    // objects with equal content, which several tests use to show that paths are compared by
    // content.
    ZUKHandle<ZUKPathElement> PathTo(const std::string& name)
    {
        ZUKHandle<ZUKPathElement> path;
        Toolbox::BuildPath(&Get(name), *path.Out());
        return path;
    }
};

using ElementStack = Toolboxes;
using IndicationAgent = Toolboxes;
using ManipulatorAssistant = Toolboxes;
using NotifSenderDecorator = Toolboxes;

Vec2 PointOf(const ZUKIndicatePathElement& agent)
{
    Vec2 point;
    agent.Get2DCoord(point.data());
    return point;
}

} // namespace

TEST_F(Toolboxes, PathsRunFromTheSketchToTheElement)
{
    const auto path = PathTo("A");
    ASSERT_EQ(path->GetSize(), 2);
    EXPECT_TRUE(GetSketch().IsEqual((*path)[0]));
    EXPECT_TRUE(Get("A").IsEqual(path->GetLeaf()));

    // A path to the sketch itself has a single element, while the path to A above has two: the
    // sketch, then the line.
    ZUKHandle<ZUKPathElement> other;
    ASSERT_EQ(Toolbox::BuildPath(&GetSketch(), *other.Out()), S_OK);
    EXPECT_EQ(*other, ZUKPathElement(&GetSketch()));
    // The two failures differ: without an editor the result is E_FAIL, while an object that is not
    // part of a sketch, such as the viewer, gives E_NOINTERFACE.
    EXPECT_EQ(Toolbox::BuildPathInEditor(nullptr, &GetSketch(), *other.Out()), E_FAIL);
    EXPECT_EQ(Toolbox::BuildPath(&GetViewer(), *other.Out()), E_NOINTERFACE);
}

TEST_F(Toolboxes, KnowWhichSketchIsActive)
{
    const auto elsewhere = ZUKNew<Sketch>();
    // S_FALSE is a success code as well, so SUCCEEDED would not tell an inactive sketch from an
    // active one. The exact value has to be compared.
    EXPECT_EQ(Toolbox::IsFatherSketchActive(&Get("A")), S_OK);
    EXPECT_EQ(Toolbox::IsFatherSketchActive(elsewhere->AddPoint({1, 2})), S_FALSE);
    EXPECT_TRUE(GetSketch().IsEqual(ZUKAsk<ZUKISketch>(Toolbox::GetFirstElementInUIActivePath, &GetEditor())));
    EXPECT_EQ(ZUKAsk<ZUKISketch>(Toolbox::GetEditorActiveSketchForm, nullptr).result, E_UNEXPECTED);

    EXPECT_EQ(ZUKSktSketcherSettingsToolbox::GetSettingsFromCont(&Get("A")),
              ZUKSketcherSettings::GetSketcherSettings());
    EXPECT_EQ(ZUKSktSketcherSettingsToolbox::GetSettingsFromCont(&GetViewer()), nullptr);
}

TEST_F(Toolboxes, AListEntersTheChosenSetsAsOneChange)
{
    int changes = 0;
    ZUKEventSubscriber subscriber;
    for (ZUKSelectionSet* set : {GetEditor().GetCSO(), GetEditor().GetHSO(), GetEditor().GetPSO()})
        subscriber.AddCallback(set, ZUKSelectionSet::SET_MODIFIED(), [&](auto*, auto*) { ++changes; });

    // The viewer is put between two lines on purpose: it is passed over without making the call
    // fail or keeping B out.
    const ZUKListValZUKBaseUnknown_var elements = {&Get("A"), &GetViewer(), &Get("B")};
    EXPECT_EQ(Toolbox::PutElemsInSO(elements, Toolbox::SelectionSet | Toolbox::HighlightSet, Toolbox::AddRemove::Add),
              S_OK);
    // Two sets were chosen, and each reports once for the whole list. One notification per element
    // would give 4, and the preselection set, which is also watched, adds none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Toolbox::PutElemInSO(&Get("A"), Toolbox::SelectionSet, Toolbox::AddRemove::Remove), S_OK);
    // Both sets held A and B. Removing A from the selection alone leaves 1 there and 2 in the
    // highlight set.
    EXPECT_EQ(GetEditor().GetCSO()->GetContent().GetSize(), 1);
    EXPECT_EQ(GetEditor().GetHSO()->GetContent().GetSize(), 2);

    Toolbox::EmptySO();
    EXPECT_EQ(GetEditor().GetHSO()->GetContent().GetSize(), 0);
}

TEST_F(Toolboxes, ADestroyedAgentLivesUntilTheTransactionEnds)
{
    // The place for the result is required; a null one is refused with E_UNEXPECTED.
    EXPECT_EQ(ZUKSktAgentFactory::CreateSwitchAgent("Switch", "Header", 0, nullptr, nullptr), E_UNEXPECTED);

    ZUKICmdSwitchAgent* made = nullptr;
    ASSERT_EQ(ZUKSktAgentFactory::CreateSwitchAgent("Switch", "Header", 0, nullptr, &made), S_OK);
    // DestroyAgent clears the pointer it is given, so it needs an IUnknown pointer variable of its
    // own. The weak reference below then tells whether the object still exists without keeping it
    // alive.
    IUnknown* agent = made;
    const ZUKBaseUnknown_WR watch(agent);
    EXPECT_EQ(ZUKSktAgentFactory::DestroyAgent(agent), S_OK);
    EXPECT_EQ(agent, nullptr);
    // The agent outlives the call that destroys it and goes only when the transaction ends, so
    // code still running on it can finish.
    EXPECT_TRUE(watch.GetComponent());
    ZUKCleaner::EndTransaction();
    EXPECT_FALSE(watch.GetComponent());

    // The viewer is no agent, so the request is turned down.
    IUnknown* noAgent = &GetViewer();
    EXPECT_EQ(ZUKSktAgentFactory::DestroyAgent(noAgent), E_FAIL);
}

TEST_F(Toolboxes, ADecoderDoesNotKeepItsTargetAlive)
{
    // No decoder is made for a target that cannot take one, and the result is an empty handle.
    EXPECT_FALSE(ZUKSktDecoderToolbox::CreateDecoder(ZUKI3DDecoderAgent::ClassId(), GetViewer()));

    // The agent is a temporary whose only handle ends with this statement. The decoder remains,
    // and decoding through it then fails with a logged error.
    const auto decoder =
        ZUKSktDecoderToolbox::CreateDecoder(ZUKI3DDecoderAgent::ClassId(), *ZUKNew<ZUKSketchingAssistant>("Pick"));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->Decode(&GetPointer(), GetPointer().Aim({1, 2})), E_FAIL);
    EXPECT_TRUE(ErrorLog().Contains("Decoder does not implement specific"));
}

TEST_F(Toolboxes, ThePickAgentsDecodersAreDataExtensionsMadeOnce)
{
    const auto agent = ZUKNew<ZUKSketchingAssistant>("Pick");
    const std::pair<IID, std::string> decoders[] = {
        {ZUKI3DDecoderAgent::ClassId(), "ZUK3DSketchingAssistant"},
        {ZUKISktConstraintDecoder::ClassId(), "ZUKSktAssistantCstDecoder"},
        {ZUKISktContextProvider::ClassId(), "ZUKSktAssistantContextProvider"}};
    for (const auto& [iid, name] : decoders)
    {
        const auto decoder = ZUKQuery<ZUKIDecoderAgent>(agent, iid);
        ASSERT_TRUE(decoder) << name;
        // Asking again gives the same object, so the extension is created once per agent and
        // interface.
        EXPECT_EQ(decoder, ZUKQuery<ZUKIDecoderAgent>(agent, iid));
        const ZUKMetaClass& kind = decoder->GetMetaObject();
        EXPECT_EQ(kind.IsA(), name);
        EXPECT_EQ(kind.GetTypeOfClass(), ENUMTypeOfClass::DataExtension);
        EXPECT_EQ(kind.GetBaseClass(), &ZUKBaseUnknown::MetaObject());
    }
}

TEST_F(Toolboxes, APathPassesTheFilterThatEndsLikeIt)
{
    // The using declaration makes ApplyFilter public, so that the test can call it directly.
    struct Agent : ZUKSktStandardSketchingAgent
    {
        using ZUKSktStandardSketchingAgent::ApplyFilter;
    } agent;
    const ZUKPathElement leafAlone(&Get("A"));
    // A result of 0 means that the path passes and 1 that it does not. The path sketch, A ends
    // like the filter A and passes, but the path A alone is shorter than the filter sketch, A and
    // is rejected.
    EXPECT_EQ(agent.ApplyFilter(*PathTo("A"), *PathTo("A")), 0);
    EXPECT_EQ(agent.ApplyFilter(*PathTo("A"), leafAlone), 0);
    EXPECT_EQ(agent.ApplyFilter(leafAlone, *PathTo("A")), 1);
    EXPECT_EQ(agent.ApplyFilter(*PathTo("B"), *PathTo("A")), 1);
}

TEST_F(Toolboxes, WhatIsDraggedIsSiftedOutOfThePickedElements)
{
    // D stands at x = 30 and crosses A, which lies at y = 50, so the pick at (30, 50) is taken
    // where the two meet while A is being dragged.
    Play("line D 30 10 30 120\n drag A 60 50");
    const auto picked = ZUKSktDecoderToolbox::DecodeAllSelectedElems(&GetPointer(), GetPointer().Aim({30, 50}));
    ASSERT_TRUE(picked);
    // A is added explicitly, so that the sifting has the dragged element to remove whatever the
    // pick returned. Only D may be left.
    picked->AddElement(PathTo("A"));
    EXPECT_EQ(ZUKSktAssistantToolbox::RemoveInvalidParents(*GetActiveAssistant(), *picked), S_OK);
    ASSERT_EQ(picked->GetSize(), 1);
    EXPECT_TRUE(
        Get("D").IsEqual(ZUKAsk<IUnknown>(ZUKSktAssistantToolbox::GetValidConstraintParent, *picked->GetPath(0))));
    // At (70, 20) the nearest line is 30 units away, so nothing is picked and the result is empty.
    EXPECT_FALSE(ZUKSktDecoderToolbox::DecodeAllSelectedElems(&GetPointer(), GetPointer().Aim({70, 20})));
}

TEST_F(ManipulatorAssistant, WithoutAnEditorOnlyForwardsAndMayBeDestroyedTwice)
{
    // Detach takes the pointer out of its handle. From here on the assistant's end is governed by
    // RequestDelayedDestruction and the closing of the transaction.
    auto* const assistant =
        ZUKNew<ZUKSktManipulatorAssistant>(nullptr, nullptr, "Drag", ZUKI3DDecoderAgent::ClassId(), &GetSketch(), 1)
            .Detach();
    EXPECT_EQ(assistant->SetObjToManip(&Get("A")), S_OK);
    EXPECT_EQ(assistant->StartAssistant(), E_FAIL);
    EXPECT_EQ(assistant->DecodeManipulate(&GetPointer(), GetPointer().Aim({30, 60}), nullptr), E_FAIL);
    EXPECT_EQ(assistant->EndAssistant(), E_FAIL);

    // The second request must be harmless. The object still exists until EndTransaction, which is
    // why it can be called once more below and answers E_FAIL.
    assistant->RequestDelayedDestruction();
    assistant->RequestDelayedDestruction();
    EXPECT_EQ(assistant->SetObjToManip(&Get("A")), E_FAIL);
    ZUKCleaner::EndTransaction();
}

namespace
{

/// The workbench's editor, short of the set that holds the palette's agents.
class EditorWithoutSet : public ZUKFrmEditor
{
public:
    // Keeps a reference only, so the wrapped editor must outlive this one.
    explicit EditorWithoutSet(ZUKFrmEditor& editor) : _Editor(editor) {}

    // The calls are passed on, so both editors share the same sets. A member added to the ISO
    // through this wrapper also shows up in the workbench's own ISO, which the test below counts.
    const ZUKPathElement& GetUIActiveObject() const override { return _Editor.GetUIActiveObject(); }
    const ZUKMathTransformation& GetTransformation() const override { return _Editor.GetTransformation(); }
    const ZUKCommandSelector& GetCommandSelector() const override { return _Editor.GetCommandSelector(); }
    ZUKCSO* GetCSO() override { return _Editor.GetCSO(); }
    ZUKHSO* GetHSO() override { return _Editor.GetHSO(); }
    ZUKPSO* GetPSO() override { return _Editor.GetPSO(); }
    ZUKISO* GetISO() override { return _Editor.GetISO(); }
    // The one set that is withheld.
    ZUKSDO* GetSDO() override { return nullptr; }

private:
    ZUKFrmEditor& _Editor;
};

} // namespace

TEST_F(ManipulatorAssistant, EndsTheDragOnlyWithBothSetsOfItsEditor)
{
    ZUKFrmEditor& whole = GetEditor();
    ZUKISO& shown = *whole.GetISO();
    const std::size_t before = shown.GetMembers().size();
    for (const bool complete : {true, false})
    {
        // Made in both passes and held to the end of the loop body, so the raw editor pointer
        // below stays valid while the assistant uses it.
        const auto lacking = ZUKNew<EditorWithoutSet>(GetEditor());
        ZUKFrmEditor* const editor = complete ? &whole : lacking.Get();
        auto* const assistant =
            ZUKNew<ZUKSktManipulatorAssistant>(editor, nullptr, "Drag", ZUKI3DDecoderAgent::ClassId(), &GetSketch(), 1)
                .Detach();
        assistant->SetObjToManip(&Get("A"));
        ASSERT_EQ(assistant->StartAssistant(), S_OK);
        // Starting shows one more member in the ISO; ending has to take it out again.
        ASSERT_EQ(shown.GetMembers().size(), before + 1);

        EXPECT_EQ(assistant->EndAssistant(), complete ? S_OK : E_FAIL);
        EXPECT_EQ(shown.GetMembers().size(), complete ? before : before + 1) << "the agent stays shown when it fails";
        // After the pass with the incomplete editor the added member is still there, as the last
        // one. It is taken out by hand before the assistant is destroyed.
        if (shown.GetMembers().size() > before)
            shown.RemoveElement(shown.GetMembers().back());
        assistant->RequestDelayedDestruction();
        ZUKCleaner::EndTransaction();
    }
}

TEST_F(ElementStack, DropsItsOldestPathAndEveryPathOfADeadElement)
{
    ZUKSktElementStack& stack = ZUKSktFarElementStack::GetUniqueInstance();
    // The reference interface decides which elements may be stacked: a path that ends at the
    // sketch is refused, while those that end at lines are accepted.
    stack.SetReferenceIID(ZUKI2DWFGeometry::ClassId());
    EXPECT_EQ(stack.AddElementInStack(ZUKNew<ZUKPathElement>(&GetSketch()), 3), ZUKSktElementStack::Refused);
    // The inherited AddElement is closed for stacks, and AddElementInStack with its size limit is
    // the way in.
    EXPECT_EQ(stack.AddElement(PathTo("A")), E_FAIL);
    EXPECT_TRUE(AbendLog().Contains("AddElement forbidden"));

    const auto roundabout = ZUKNew<ZUKPathElement>(&GetViewer());
    roundabout->AddChildElement(&Get("A"));
    // Four different paths enter a stack limited to 3, so the first, sketch to A, drops out. Three
    // of them end at A, yet they count as different because they reach it differently.
    for (const auto& path : {PathTo("A"), ZUKNew<ZUKPathElement>(&Get("A")), roundabout, PathTo("B")})
        EXPECT_EQ(stack.AddElementInStack(path, 3), ZUKSktElementStack::Added);
    EXPECT_EQ(stack.AddElementInStack(PathTo("B"), 3), ZUKSktElementStack::AlreadyStacked);
    EXPECT_FALSE(stack.IsMember(PathTo("A")));

    // The two paths still stacked that end at A go with it, one direct and one through the viewer,
    // which leaves only B.
    GetSketch().Remove(Get("A"));
    ASSERT_EQ(stack.GetSize(), 1);
    EXPECT_TRUE(stack.IsMember(PathTo("B")));
    // The instance is shared by the whole process, so nothing may be left for later tests.
    stack.Empty();
}

TEST_F(ElementStack, EachKindHasOneInstanceThatReportsANullSenderAsItsOwn)
{
    ZUKSktFarElementStack& far = ZUKSktFarElementStack::GetUniqueInstance();
    ZUKSktFlyOverFarElementStack& flyOver = ZUKSktFlyOverFarElementStack::GetUniqueInstance();
    EXPECT_EQ(&ZUKSktFarElementStack::GetUniqueInstance(), &far);
    EXPECT_EQ(ZUKSktFarElementStack::_UniqueStack, &far);
    EXPECT_EQ(ZUKSktFlyOverFarElementStack::_UniqueStack, &flyOver);

    const std::pair<ZUKISktLifeObserver*, const char*> observers[] = {{&far, "ZUKSktFarElementStack"},
                                                                      {&flyOver, "ZUKSktFlyOverFarElementStack"}};
    for (const auto& [observer, file] : observers)
    {
        // Both classes take a null sender as an error of their own, so the log must name the
        // source file of the class that was called. The backslash before the name and the colon
        // after it keep one name from matching inside the other.
        EXPECT_EQ(observer->OnObjectDestruction(nullptr, 0), E_UNEXPECTED);
        EXPECT_TRUE(ErrorLog().Contains(ZUKFormat(R"(no sender [File: Velmoran\Plexor.m\src\%s:)", file)))
            << ErrorLog().Text();
    }
}

TEST_F(IndicationAgent, TakesThePathOrThePointAsItsModeSays)
{
    const auto edge = ZUKNew<ZUKBaseUnknown>();
    // B becomes the image of a background object, which lets the test tell whether a pick yields
    // the background or its image.
    GetSketch().MakeTransient(Get("B"), *edge);
    const auto agent = ZUKNew<ZUKIndicatePathElement>("Indicate", nullptr);
    agent->SetMode(ZUKIndicatePathElement::Behavior::PathOrPoint);
    RunAgent(*agent);

    // The pointer is 0.2 beside line A. The path leads to A, but the point stays where the pointer
    // is and is not moved onto the line.
    GetPointer().Move({30, 50.2});
    ASSERT_TRUE(agent->GetValue());
    EXPECT_TRUE(Get("A").IsEqual(agent->GetValue()->GetLeaf()));
    EXPECT_TRUE(IsNear(PointOf(*agent), {30, 50.2}));

    const CapturedTrace trace("TESSAVIA_ACQ");
    GetPointer().Move({30, 70.2});
    ASSERT_TRUE(agent->GetValue()) << trace.Text();
    EXPECT_FALSE(edge->IsEqual(agent->GetValue()->GetLeaf())) << "the background gives way to its image";
    EXPECT_TRUE(trace.Contains("__DecodePathElement"));

    // No line is near y = 20, so in this mode the agent falls back to the point alone.
    GetPointer().Move({30, 20});
    EXPECT_EQ(agent->GetValue(), nullptr);
    EXPECT_TRUE(IsNear(PointOf(*agent), {30, 20}));

    // The mode can change while the agent runs. The next move is again 0.2 from A, but now gives
    // no path.
    agent->SetMode(ZUKIndicatePathElement::Behavior::Point);
    GetPointer().Move({40, 50.2});
    EXPECT_EQ(agent->GetValue(), nullptr);
}

TEST_F(NotifSenderDecorator, RewritesASetOfPathsIntoOneOfTheSameClass)
{
    GetSketch().MakeTransient(Get("B"), *ZUKNew<ZUKBaseUnknown>());
    ZUKHandle<ZUKPathElement> sketchPath;
    Toolbox::BuildPath(&GetSketch(), *sketchPath.Out());
    const auto decorator = ZUKNew<ZUKNotifSenderDecorator>(nullptr);
    ASSERT_EQ(decorator->Init(sketchPath), S_OK);
    // The decorator gets the same position at which the pointer is aimed next, so the two answers
    // can be compared path by path.
    decorator->SetDecodingInformations(&GetPointer(), {30, 70});
    GetPointer().Aim({30, 70});

    const auto seen = GetPointer().SendObject<ZUKVisibleElement>(nullptr);
    const auto visible = decorator->SendObject<ZUKVisibleElement>(nullptr);
    ASSERT_TRUE(seen && visible);
    EXPECT_EQ(visible->GetSize(), seen->GetSize());
    for (int index = 0; index < seen->GetSize(); ++index)
        EXPECT_TRUE(visible->IsMember(seen->GetPath(index))) << index;

    const auto picked = decorator->SendObject<ZUKSO>(nullptr, ZUKManipulator::PickAllUnder);
    ASSERT_TRUE(picked);
    // The class asked for decides the class of the answer: a request for ZUKSO must not bring back
    // a ZUKVisibleElement.
    EXPECT_FALSE(ZUKSysDynamicCast<ZUKVisibleElement>(picked.Get()));
}

TEST_F(IndicationAgent, UndoesAndRedoesItsPoints)
{
    const auto agent = ZUKNew<ZUKIndicatePathElement>("Indicate", nullptr);
    agent->SetMode(ZUKIndicatePathElement::Behavior::Point);
    RunAgent(*agent);
    for (const double x : {1, 2, 3})
        GetPointer().Click({x, 20});

    EXPECT_FALSE(agent->RedoValue());
    // Of the points 1, 2, 3 two can be undone, which leaves x = 1. The first point stays, so a
    // third undo reports false.
    EXPECT_TRUE(agent->UndoValue() && agent->UndoValue());
    EXPECT_FALSE(agent->UndoValue());
    EXPECT_TRUE(IsNear(PointOf(*agent), {1, 20}));
    agent->RedoValue();
    EXPECT_TRUE(IsNear(PointOf(*agent), {2, 20}));

    // A new click after an undo cuts off what could be redone: the points are now 1, 2, 4, and
    // undoing 4 leads back to 2.
    GetPointer().Click({4, 20});
    EXPECT_FALSE(agent->RedoValue()) << "the third point is gone";
    agent->UndoValue();
    EXPECT_TRUE(IsNear(PointOf(*agent), {2, 20}));
}
