/*
 * Drives one pointer event from decoding to valuation. Decode finds the pointer, decides whether
 * the event brings anything new, follows the two keys, searches for constraints and hands the best
 * one to the model. The constructor gathers what is kept from then on, such as the plane, the
 * constraint manager and the running command, while the pick modes are read again at each event.
 * InitDecode starts a sequence by forgetting the keys and the held lock. The keys must be followed
 * before creation or grid snapping is decided, since both read _Keys without checking that it is
 * set.
 */
#include "core/ZUK3DSketchingAssistant.h"

#include "Assertions.h"
#include "core/GridSnapping.h"
#include "core/TraceAddress.h"
#include "geometry/Planar.h"

#include <ZUKEnvironment.h>
#include <ZUKFrmEditor.h>
#include <ZUKI2DWFGeometry.h>
#include <ZUKISketchingManager.h>
#include <ZUKISktConstraintQuery.h>
#include <ZUKISktTransientGeom2D.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKNotifSenderDecorator.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintManager.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktFarElementStack.h>
#include <ZUKSktFlyOverFarElementStack.h>
#include <ZUKViewerEvent.h>

using namespace plexor;
using ValuationMode = ZUKSketchingAssistant::ValuationMode;

namespace
{

// Turns background picking on whatever the settings say.
ZUKEnvSwitch forceBackground("VYR_FORCE_USE_VISTREL_ON_BACKGROUND");
// When this is on, holding both keys no longer refuses creation, and the free key then suspends
// the search unless a lock is held.
ZUKEnvSwitch noUnauthorizedCreation("VYR_NO_UNAUTHORIZED_CONSTRAINT_CREATION");

constexpr int FlyOverPickMode = 1;

// Null when the settings are not those of a part, so callers test the result before reading an
// option from it.
const ZUKSketcherSettingsForPart* ForPart(const ZUKSketcherSettings* settings)
{
    return ZUKSysDynamicCast<ZUKSketcherSettingsForPart>(settings);
}

bool DetectsAnything(const ZUKSketcherSettings& settings)
{
    return settings.GetDetectOnSupport() || settings.GetDetectAlignment() || settings.GetDetectInternal() ||
           settings.GetDetectParallel() || settings.GetDetectPerpendicular() || settings.GetDetectTangency();
}

void Restart(ZUKSktElementStack& stack, const IID& reference)
{
    stack.SetReferenceIID(reference);
    stack.Empty();
}

} // namespace

ZUKTrace ZUK3DSketchingAssistant::_Trace("OMBRIX_3DACQ", "Sketcher ombrix 3D acquisition traces");

ZUK_IMPLEMENTS(ZUK3DSketchingAssistant, ZUKI3DDecoderAgent);

// _QueryIID starts with a default interface and keeps it unless a sketching manager supplies
// another. Without an agent the constructor stops early, and Decode later answers with an
// assertion.
ZUK3DSketchingAssistant::ZUK3DSketchingAssistant()
    : _Agent(ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl())), _QueryIID(ZUKISktConstraintQuery::ClassId())
{
    ZUK_TRACE(_Trace, "\n>>> Construction extension ZUK3DSketchingAssistant <<<\n");
    if (!_Agent)
    {
        AssertOnPointer();
        return;
    }

    ZUKFrmEditor* const editor = _Agent->GetEditor();
    if (const auto manager = ZUKAsk<ZUKISketchingManager>(ZUKSktEditorToolbox::GetEditorUIActiveObject, editor))
    {
        manager->GetConstraintQueryIID(&_QueryIID);
        manager->GetCstManager(_CstManager.Out());
    }
    FindSketch();

    // Looked up once here, so the answer stands for the life of the object even if another command
    // becomes active.
    const ZUKCommand* const running = editor ? editor->GetCommandSelector().GetActivatedCommand() : nullptr;
    _InSelectCommand = running && running->GetName() == "Select";
}

ZUK3DSketchingAssistant::~ZUK3DSketchingAssistant()
{
    // Detach makes the handle give up the decorator first, so that its end is left to the delayed
    // destruction alone.
    if (_Decorator)
        _Decorator.Detach()->RequestDelayedDestruction();
}

void ZUK3DSketchingAssistant::FindSketch()
{
    const auto form = ZUKQuery<ZUKISktUISketchForm>(_Agent->GetSketchForm());
    if (!form)
        return;

    ZUKFrmEditor* const editor = _Agent->GetEditor();
    // The editor's transformation takes the form's plane into the viewer's space, where the pick
    // rays are cut with it.
    if (FAILED(form->GetPlane(_Plane)))
        AssertFailed("Could not retrieve plane data");
    else if (editor)
        _Plane = editor->GetTransformation().ApplyToPlane(_Plane);
    ZUKSktEditorToolbox::BuildPathInEditor(editor, form, *_SketchPath.Out());
}

void ZUK3DSketchingAssistant::TraceEntry(const char* operation) const
{
    ZUK_TRACE(_Trace, "\n>>>> ZUK3DSketchingAssistant::%s [0x%xExt:%s] <<<<\n", operation, TraceAddress(this),
              _Agent ? _Agent->GetName().c_str() : "");
}

void ZUK3DSketchingAssistant::InitDecode()
{
    ZUK_TRACE(_Trace, "ZUK3DSketchingAssistant::InitDecode [0x%xExt:%s]\n", TraceAddress(this),
              _Agent ? _Agent->GetName().c_str() : "");
    // With no keys remembered, the next event differs from every key state and is decoded in full.
    _Keys.reset();
    _LockMade.Reset();

    // The stacks are shared, so they are restarted only while the editor has an active sketch
    // form.
    if (_Agent && ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetEditorActiveSketchForm, _Agent->GetEditor()))
    {
        Restart(ZUKSktFarElementStack::GetUniqueInstance(), ZUKISktTransientGeom2D::ClassId());
        Restart(ZUKSktFlyOverFarElementStack::GetUniqueInstance(), ZUKI2DWFGeometry::ClassId());
    }
}

HRESULT ZUK3DSketchingAssistant::Decode(ZUKCommand* sender, ZUKNotification* notification)
{
    TraceEntry("Decode");
    if (!sender || !notification)
    {
        ZUKSysLogAbend(">> ZUK3DSketchingAssistant::Decode << FATAL ERROR, Invalid Vistrel decoding context\n");
        return E_INVALIDARG;
    }
    ZUK_TRACE(_Trace, "  Emmetteur : 0x%x/%s\n  Notification type : %s\n", TraceAddress(sender),
              sender->GetName().c_str(), notification->IsA());

    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    ReadPickModes(settings);
    if (!_Agent)
        return AssertOnPointer();
    ZUKSketchingAssistantModel& model = _Agent->GetModel();

    const auto pointer = DecodePosAndTol(*sender, *notification);
    if (!pointer)
        return E_FAIL;
    const int modifier = GetModifier(*sender, *notification);
    const Keys keys{.lock = (modifier & ZUKMouseEvent::ControlKey) != 0,
                    .free = (modifier & ZUKMouseEvent::ShiftKey) != 0};
    const bool click = ZUKSysDynamicCast<ZUKActivate>(notification) != nullptr;

    // A full decoding skips the test for news. The first event of a sequence, a change of keys,
    // and a click not preceded by a valuation each cause one. If Control goes down while the
    // pointer rests, lock turns from false to true and the event counts although the position is
    // the same.
    const bool full = _Keys != keys || (click && model.GetValuation() != ValuationMode::Valuation);
    if (full)
    {
        // FollowKeys needs an earlier state to compare with. None becomes both keys up, so a
        // Control key already held at the first event counts as just pressed.
        _Keys = _Keys.value_or(Keys());
        model.SetDecodedPos(pointer->position);
    }
    else if (!StoreIfNew(*sender, *notification, *pointer))
    {
        ZUK_TRACE(_Trace, "  ** OPTIMISATION de decodage **\n");
        return E_FAIL;
    }
    model.SetSearchTolerance(pointer->tolerance);
    if (!_CstManager)
        return E_FAIL;

    ZUK_TRACE(_Trace, "  --> Modifieurs courants : %d\n", modifier);
    // A lock is taken from the candidate the model valuated before, so the keys are followed
    // before the constraint array is initialised for the new search.
    FollowKeys(keys);
    model.InitCstArray();

    // Shift alone stops the search. A lock made earlier keeps it going, and so does Control held
    // with Shift, which still needs a candidate to snap to.
    const bool searches = !keys.free || _LockMade || IsCreationRefused();
    // The event was decoded even if the search fails, so the answer is S_OK and nothing is
    // valuated.
    if (searches && FAILED(Search(*sender, *notification, settings, full)))
        return S_OK;

    if (ZUKHandle<ZUKSktConstraint> best; model.GetBestCst(*best.Out()) == S_OK)
        Valuate(*best, settings, click);
    return S_OK;
}

void ZUK3DSketchingAssistant::ReadPickModes(const ZUKSketcherSettings* settings)
{
    const auto* const part = ForPart(settings);
    _Background = forceBackground || (part && part->GetDetectOnBackground());
    _FlyOver = part && part->GetPartPickMode() == FlyOverPickMode;
}

/// Gives the model the pointer and the visible elements, unless searching them again would find the same.
bool ZUK3DSketchingAssistant::StoreIfNew(ZUKCommand& sender, ZUKNotification& notification, const Pointer& pointer)
{
    ZUKSketchingAssistantModel& model = _Agent->GetModel();
    ZUKHandle<ZUKSO> known;
    model.GetFarElems(*known.Out());
    const int knownCount = known ? known->GetSize() : 0;

    // The pick feeds the stacks that DecodeFarElems reads next, so this order lets the element
    // under the pointer count at once.
    if (_Background || _FlyOver)
        DecodeSelectedElems(sender, notification);
    const auto visible = DecodeFarElems(sender, notification);

    // Squared lengths are compared. With the pointer at rest only a larger count is news: 3 known
    // and 3 found returns false, 3 known and 4 found stores the new set.
    if (Distance2(model.GetDecodedPos(), pointer.position) < Tolerances::GetResolution2())
    {
        if (!visible || visible->GetSize() <= knownCount)
            return false;
    }
    else
    {
        // Only the viewer's own notifications can tell that the elements have left the view.
        if (knownCount > 0 && !ZUKSysDynamicCast<ZUKVueNotification>(&notification))
            return false;
        model.SetDecodedPos(pointer.position);
    }
    model.SetFarElems(visible);
    return true;
}

// Acts on changes, not on states: Control going down takes a lock, and Control being up releases a
// lock made here. Adding Shift to a held Control keeps the lock, while pressing Control under a
// held Shift takes none.
void ZUK3DSketchingAssistant::FollowKeys(Keys keys)
{
    const bool lockPressed = keys.lock && !_Keys->lock;
    _Keys = keys;

    if (lockPressed && !keys.free)
        LockCurrentCandidate();
    else if (!keys.lock && _LockMade)
    {
        _LockMade->Unlock();
        _LockMade.Reset();
    }
}

void ZUK3DSketchingAssistant::LockCurrentCandidate()
{
    ZUKSketchingAssistantModel& model = _Agent->GetModel();
    ZUKHandle<ZUKSktConstraint> lock;
    ZUKHandle<ZUKSktConstraint> current;
    // S_FALSE is the answer that lets a lock be taken; any other means one is there already or the
    // question failed.
    if (model.GetLockedCst(*lock.Out()) != S_FALSE || model.GetValuationCst(*current.Out()) != S_OK ||
        current->GetType() == ZUKSktConstraintType::None)
        return;

    current->Lock();
    model.InsertCst(*current);

    // A combined candidate is inserted as its two parts, and so never becomes the lock.
    model.GetLockedCst(*lock.Out());
    if (lock == current)
        _LockMade = current;
}

bool ZUK3DSketchingAssistant::IsCreationRefused() const
{
    return _Keys->free && _Keys->lock && !noUnauthorizedCreation;
}

HRESULT ZUK3DSketchingAssistant::Search(ZUKCommand& sender, ZUKNotification& notification,
                                        const ZUKSketcherSettings* settings, bool full)
{
    ZUKSketchingAssistantModel& model = _Agent->GetModel();
    if (settings && DetectsAnything(*settings))
    {
        // When the decoding is not full, StoreIfNew has already given the model these elements.
        if (full)
            model.SetFarElems(DecodeFarElems(sender, notification));
        return ComputeBestConstraint(*_CstManager, _QueryIID, nullptr);
    }

    // With all detection off, only the element under the pointer counts.
    DecodeSelectedElems(sender, notification);
    if (ZUKHandle<ZUKSO> picked; model.GetSelectedElems(*picked.Out()) == S_OK)
        AddConstraints(model, *picked, *_CstManager, _QueryIID, nullptr);
    return S_OK;
}

bool ZUK3DSketchingAssistant::MayCreate(ZUKSktConstraint& candidate, const ZUKSketcherSettings* settings) const
{
    if (IsCreationRefused())
        return false;

    const auto* const part = ForPart(settings);
    // Without part settings the Select command bars nothing.
    const bool barredInSelect = _InSelectCommand && part && !part->GetDetectInSelect();
    if (settings && settings->GetCreateGeometricCst() && !barredInSelect)
        return true;

    // Drawing from an existing point shares that point, which takes no constraint.
    ZUKBaseUnknown_var point;
    candidate.GetCoincidentElement(point.Out());
    return point && !_InSelectCommand;
}

void ZUK3DSketchingAssistant::Valuate(ZUKSktConstraint& best, const ZUKSketcherSettings* settings, bool click)
{
    // A candidate that may not be created is only unactivated. It is still valuated below, which
    // is how the point can snap without gaining a constraint.
    if (MayCreate(best, settings))
        best.Activate();
    else
        best.Unactivate();

    // The grid is applied before the valuation, so that the model receives the adjusted candidate.
    if (settings && settings->GetGridSnap() && !_Keys->free)
        SnapCandidateToGrid(best, _Agent->GetSketchForm(), *settings);

    ZUK_TRACE(_Trace, click ? "  >>> Valuation en Contexte 3D.\n" : "  >>> Prevaluation en Contexte 3D.\n");
    _Agent->GetModel().Valuate(best, click ? ValuationMode::Valuation : ValuationMode::Prevaluation, 0);
}
