/*
 * Draws the assistant's feedback during sketching. A build first makes sure that the decoders are
 * installed, then asks the current element for its preview and the model for the best candidate.
 * With a candidate, the scene gets its symbol, a cursor or arrows, the parameters, the shape and
 * the highlighted parents. Without one, it falls back on the last shape kept, plus an error cursor
 * once the quiet builds are over. The 2D parts are laid on the sketch plane together.
 * UnreferenceRep must run between two builds, since it alone gives the coloured parents their own
 * colour back.
 */
#include "Assertions.h"
#include "constraints/Candidates.h"
#include "display/Arrows.h"
#include "display/ParentColor.h"
#include "display/VisuTrace.h"
#include "geometry/GridStep.h"
#include "geometry/Planar.h"

#include <QVDLine2D.h>
#include <ZUKBagRep.h>
#include <ZUKExtIVisu.h>
#include <ZUKFrmEditor.h>
#include <ZUKI3DDecoderAgent.h>
#include <ZUKIDecoderManager.h>
#include <ZUKIEnumSktParameter.h>
#include <ZUKIModelEvents.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktConstraintDecoder.h>
#include <ZUKISktContextProvider.h>
#include <ZUKISktGripPointModifier.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKISktTransientVisu.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKModifyVolatileGAttr.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktCstSymbolRep.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktGeometryAccess.h>

#include <algorithm>

using namespace plexor;

/// All that the assistant shows in the viewer while the user draws: the pending shape, the cursor with its readout, the
/// best candidate and its highlighted parents. It is built anew after each valuation. Its first build also gives the
/// agent its decoders.
class ZUKSketchingAssistant3DVisu : public ZUKExtIVisu
{
    ZUK_DATA_EXTENSION(ZUKSketchingAssistant3DVisu, ZUKExtIVisu, "ZUKSketchingAssistant");

public:
    ZUKSketchingAssistant3DVisu();

    ZUKRep* BuildRep() override;
    void UnreferenceRep() override;

private:
    /// Builds before which no pointer has been seen, so that a missing candidate is no error.
    static constexpr int QuietBuilds = 2;

    ZUKSketchingAssistant& GetAgent() const { return *ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl()); }
    bool InstallDecoders();
    void ShowCandidate(ZUK3DBagRep& scene, ZUKSktConstraint& candidate, ZUK2DRep* shape,
                       const ZUKSketcherSettings& settings);
    void ShowNoCandidate(ZUK3DBagRep& scene, ZUK2DRep* shape);
    void KeepShapeRep(ZUK2DRep& shape);
    ZUKRep* GetKeptShapeRep() const;

    ZUKMathPlane _Plane;              ///< in the viewer's space
    ZUKMathTransformation _Placement; ///< of the sketch in that space
    bool _HasDecoders = false;
    // Counts down to 0 and stays there. The builds that start at 2 and 1 are quiet; from the third
    // on, a missing candidate shows the error cursor. Builds that return early do not count.
    int _BuildCounter = QuietBuilds;
    ZUKHandle<ZUKSktConstraint> _KeptCandidate;                               ///< whose parents are coloured
    ZUKGraphicOwner<ZUK2DBagRep> _ShapeKeeper = ZUKNewGraphic<ZUK2DBagRep>(); ///< keeps the last preview alive
};

ZUK_IMPLEMENTS(ZUKSketchingAssistant3DVisu, ZUKI3DGeoVisu);

namespace
{

constexpr ZUKColor ErrorColor{255, 0, 0};
constexpr int ErrorThickness = 6;
constexpr Vec2 ReadoutOffset(1, 1);

ZUK2DRep* BuildPreview(ZUKISktStdAssistantVisu* visu, ZUKSketchingAssistantModel& model)
{
    ZUK2DRep* rep = nullptr;
    // A success code other than S_OK counts as no preview. The raw pointer says nothing of
    // ownership, so callers put the rep in a bag.
    return visu && visu->BuildRep(model, &rep) == S_OK ? rep : nullptr;
}

void AddParameterReps(ZUK2DBagRep& bag, ZUKSketchingAssistantModel& model)
{
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
    ZUKHandle<ZUKIEnumSktParameter> params;
    if (!shape || FAILED(shape->GetParams(params.Out())) || !params)
        return;
    for (ZUKHandle<ZUKISktParameter> param; params->Next(1, param.Out(), nullptr) == S_OK;)
    {
        if (ZUK2DRep* rep = BuildPreview(ZUKQuery<ZUKISktStdAssistantVisu>(param), model))
            bag.AddChild(*rep);
    }
}

void AddCandidateRep(ZUK2DBagRep& bag, ZUKSktConstraint& candidate)
{
    const auto visu = ZUKQuery<ZUKI2DGeoVisu>(&candidate);
    if (!visu)
        return;
    ZUKRep* const rep = visu->GetRep();
    // The rep is fetched before this call and used after it, so it has to outlive the extension's
    // own reference.
    visu->UnreferenceRep();
    ZUK_TRACE(visuTrace, "  Resultat GetRep 2D sur contrainte: %p\n", static_cast<void*>(rep));
    if (rep)
        bag.AddChild(*rep);
}

/// The readout resolves a thousandth of the finest step that the pointer snaps to, or of a millimetre without one.
unsigned int CountReadoutDigits(std::optional<double> gridStep)
{
    constexpr unsigned int unitStepDigits = 3;
    if (!gridStep)
        return unitStepDigits;
    // A step of 0.1 gives |-1 - 3| = 4 digits and a step of 10 gives |1 - 3| = 2. The cast drops
    // the fraction: a step of 5 gives 2.3, hence 2.
    return static_cast<unsigned int>(std::abs(std::log10(*gridStep) - unitStepDigits));
}

void AddCursor(ZUK2DBagRep& bag, ZUKSketchingAssistant& agent, Vec2 position, const ZUKSketcherSettings& settings)
{
    auto& cursor = bag.AddNew<ZUKSktCstSymbolRep>();
    cursor.CreateCursor(position.data());
    if (settings.GetShowCursorCoordinates())
    {
        const unsigned int digits = CountReadoutDigits(ReadGridSteps(agent.GetSketchForm(), &settings).Finest());
        cursor.CreatePosition(position.data(), ReadoutOffset.data(), position.data(), digits,
                              ZUKAnchorPoint::BottomLeft);
    }
}

/// A grip point that gives a direction has arrows in place of the cursor. False for any other.
bool AddDirectionArrows(ZUK2DBagRep& tinted, ZUK2DBagRep& plain, ZUKSketchingAssistant& agent, Vec2 position)
{
    int modifiers = 0;
    Vec2 root;
    ZUKHandle<QVDLine2D> reference;
    // Without modifiers, or without the direction flag among them, the caller draws the usual
    // cursor.
    if (FAILED(ZUKSktAssistantToolbox::GetCurrentGPModifiers(agent, &modifiers, root.data(), reference.Out())) ||
        (modifiers & ZUKISktGripPointModifier::DirectionReference) == 0)
        return false;

    // With no direction between root and pointer nothing is drawn, yet the result is still true,
    // so no cursor appears either. The reference arrow goes to the plain bag and so escapes the
    // assistant's colour.
    if (const std::optional<Vec2> direction = DirectionBetween(root, position))
    {
        tinted.AddChild(MakeDirectionArrow(root, *direction));
        Line2 line;
        if (reference && reference->GetLineData(line.origin.data(), line.dir.data()) == S_OK)
            plain.AddChild(MakeReferenceArrow(line.origin, line.dir));
    }
    return true;
}

/// Colours, or gives their own colour back to, the model elements behind those parents that are parts of a shape.
void ColorShapeParents(const ZUKSktConstraint& candidate, bool colored)
{
    for (const ZUKBaseUnknown_var& parent : ModelParentsOf(candidate))
    {
        auto* const access = ZUKSysDynamicCast<ZUKSktGeometryAccess>(parent.Get());
        if (!access)
            continue;
        const auto events = ZUKAsk<ZUKIModelEvents>(&ZUKSktGeometryAccess::GetModelAccess, access);
        if (!events)
            continue;

        // Built active, the notification starts from the element's present attributes, so that
        // SetColor changes the colour alone.
        ZUKModifyVolatileGAttr notification(events, ZUKModifyVolatileGAttr::Mode::Active);
        if (colored)
            notification.GetGAttr().SetColor(ParentColor);
        else
            notification.Reset();
        events->Dispatch(notification);
    }
}

ZUKRep* FindElementRep(IUnknown* element)
{
    // An element that offers a transient rep is judged by that one, even when it is null; the 3D
    // visu is not tried then.
    if (const auto transient = ZUKQuery<ZUKISktTransientVisu>(element))
        return transient->GetTransientRep();
    const auto visu = ZUKQuery<ZUKI3DGeoVisu>(element);
    return visu ? visu->GiveRep() : nullptr;
}

/// The candidate's parents, highlighted; null when none has a representation.
ZUKGraphicOwner<ZUK3DBagRep> BuildParentsRep(const ZUKSktConstraint& candidate)
{
    ZUKGraphicOwner<ZUK3DBagRep> bag;
    for (const ZUKBaseUnknown_var& parent : ModelParentsOf(candidate))
    {
        ZUKRep* const rep = FindElementRep(parent);
        if (!rep)
            continue;
        if (!bag)
            bag = ZUKNewGraphic<ZUK3DBagRep>();
        bag->AddChild(*rep);
        bag->SetHighlightMode(true);
    }
    return bag;
}

} // namespace

ZUKSketchingAssistant3DVisu::ZUKSketchingAssistant3DVisu()
{
    ZUK_TRACE(visuTrace, "ZUKSketchingAssistant3DVisu::constructeur\n");
    const ZUKFrmEditor* const editor = GetAgent().GetEditor();
    if (!editor)
    {
        AssertOnPointer();
        return;
    }

    const auto form = ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetActiveSketchForm);
    ZUKMathPlane plane;
    // Read once, at construction: a plane or an editor transformation that changes later is not
    // followed. Without an active form both members stay at their defaults.
    if (form && SUCCEEDED(form->GetPlane(plane)))
    {
        _Placement = editor->GetTransformation();
        _Plane = _Placement.ApplyToPlane(plane);
    }
}

ZUKRep* ZUKSketchingAssistant3DVisu::BuildRep()
{
    ZUK_TRACE(visuTrace, "ZUKSketchingAssistant3DVisu::BuildRep\n");
    // Short-circuits once the decoders are in, so they are added a single time; after a failure
    // the next build tries again.
    _HasDecoders = _HasDecoders || InstallDecoders();
    if (!_HasDecoders)
    {
        AssertOnHandle();
        return nullptr;
    }
    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
    {
        AssertOnPointer();
        return nullptr;
    }

    ZUKSketchingAssistantModel& model = GetAgent().GetModel();
    // Made before the candidate is known, because both branches below show it and keep it for
    // later builds.
    ZUK2DRep* const shape =
        BuildPreview(ZUKAsk<ZUKISktStdAssistantVisu>(&ZUKSketchingAssistantModel::GetCurrentElem, model), model);
    ZUK_TRACE(visuTrace, "  Resultat GetRep 2D sur element de ref.: %p\n", static_cast<void*>(shape));

    auto scene = ZUKNewGraphic<ZUK3DBagRep>();
    ZUKHandle<ZUKSktConstraint> candidate;
    if (model.GetValuationCst(*candidate.Out()) == S_OK)
        ShowCandidate(*scene, *candidate, shape, *settings);
    else
        ShowNoCandidate(*scene, shape);

    // The feedback lies where the user points; as it cannot be picked, it does not get in the way
    // of the elements beneath.
    scene->SetPickMode(ZUKRep::PickMode::NotPickable);
    // Lowered after the scene is made, so this build still saw the old count. The floor of 0 keeps
    // the error cursor enabled from then on.
    _BuildCounter = std::max(_BuildCounter - 1, 0);
    return scene.release();
}

void ZUKSketchingAssistant3DVisu::UnreferenceRep()
{
    ZUK_TRACE(visuTrace, "ZUKSketchingAssistant3DVisu::UnreferenceRep\n");
    if (const auto candidate = std::exchange(_KeptCandidate, nullptr))
        ColorShapeParents(*candidate, false);
    ZUKExtIVisu::UnreferenceRep();
}

bool ZUKSketchingAssistant3DVisu::InstallDecoders()
{
    const auto manager = ZUKQuery<ZUKIDecoderManager>(this);
    if (!manager)
        return false;

    const auto create = [this](const IID& iid) { return ZUKSktDecoderToolbox::CreateDecoder(iid, *GetImpl()); };
    // All three decoders are made before any is added. If one fails, the manager is left unchanged
    // and the retry cannot add duplicates.
    const std::array decoders{create(ZUKISktContextProvider::ClassId()), create(ZUKISktConstraintDecoder::ClassId()),
                              create(ZUKI3DDecoderAgent::ClassId())};
    if (!std::all_of(decoders.begin(), decoders.end(), [](const auto& decoder) { return decoder != nullptr; }))
        return false;
    for (const ZUKIDecoderAgent_var& decoder : decoders)
        manager->AddDecoder(decoder);
    return true;
}

void ZUKSketchingAssistant3DVisu::ShowCandidate(ZUK3DBagRep& scene, ZUKSktConstraint& candidate, ZUK2DRep* shape,
                                                const ZUKSketcherSettings& settings)
{
    ZUKSketchingAssistant& agent = GetAgent();
    auto drawing = ZUKNewGraphic<ZUK2DBagRep>();
    // Two bags, because the children of the first inherit the assistant's colour, while those of
    // the second keep their own.
    auto& tinted = drawing->AddNew<ZUK2DBagRep>();
    auto& plain = drawing->AddNew<ZUK2DBagRep>();
    tinted.SetColorRGBA(settings.GetAssistantColor());
    tinted.SetInheritanceMode(ZUKRep::InheritColor);

    const Vec2 position = candidate.GetPosition();
    AddCandidateRep(tinted, candidate);
    if (!AddDirectionArrows(tinted, plain, agent, position))
        AddCursor(tinted, agent, position, settings);
    AddParameterReps(plain, agent.GetModel());
    if (shape)
    {
        drawing->AddChild(*shape);
        KeepShapeRep(*shape);
    }

    ColorShapeParents(candidate, true);
    // Remembered for UnreferenceRep, which needs the same candidate to find the parents again.
    // Overwriting one that is still kept would leave its parents coloured.
    _KeptCandidate = &candidate;
    if (auto parents = BuildParentsRep(candidate))
    {
        // The parents' reps are in sketch coordinates and need the placement; the 2D drawing gets
        // its place from _Plane, which already includes it.
        parents->SetMatrix(_Placement);
        scene.AddChild(std::move(parents));
    }
    // Parameters alone do not count: with no shape and an empty tinted bag, the whole drawing is
    // dropped, plain bag included.
    if (shape || !tinted.GetChildren()->empty())
        scene.AddNew<ZUK2DTo3DRep>(std::move(drawing), _Plane);
}

void ZUKSketchingAssistant3DVisu::ShowNoCandidate(ZUK3DBagRep& scene, ZUK2DRep* shape)
{
    auto drawing = ZUKNewGraphic<ZUK2DBagRep>();
    if (_BuildCounter == 0)
    {
        auto& cursor = drawing->AddNew<ZUKSktCstSymbolRep>();
        cursor.CreateErrorCursor(GetAgent().GetModel().GetDecodedPos().data());
        cursor.SetColorRGBA(ErrorColor);
        cursor.SetThickness(ErrorThickness);
    }

    // A new preview replaces the kept one first, so what is added below is the newest shape there
    // is. When none came, the last shape stays visible rather than vanishing.
    if (shape)
        KeepShapeRep(*shape);
    if (ZUKRep* const lastShape = GetKeptShapeRep())
        drawing->AddChild(*lastShape);
    if (!drawing->GetChildren()->empty())
        scene.AddNew<ZUK2DTo3DRep>(std::move(drawing), _Plane);
}

void ZUKSketchingAssistant3DVisu::KeepShapeRep(ZUK2DRep& shape)
{
    ZUKRep* const kept = GetKeptShapeRep();
    // If the same rep comes back from a build, destroying it here would kill the one about to be
    // shown.
    if (kept == &shape)
        return;
    // The old rep goes before the new one is added, as GetKeptShapeRep looks at the first child
    // only.
    if (kept)
        kept->Destroy();
    _ShapeKeeper->AddChild(shape);
}

ZUKRep* ZUKSketchingAssistant3DVisu::GetKeptShapeRep() const
{
    const std::vector<ZUKRep*>& kept = *_ShapeKeeper->GetChildren();
    return kept.empty() ? nullptr : kept.front();
}
