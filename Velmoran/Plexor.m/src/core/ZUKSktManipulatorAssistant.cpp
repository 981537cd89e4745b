/*
 * Lets a drag of a sketch element use a pick agent, so that the dragged element can snap and gain
 * constraints. StartAssistant shows and activates the agent, DecodeManipulate feeds it the pointer
 * event behind each drag step, GetProjectedPos reads the resulting position, CreateModelConstraint
 * turns the valuated candidate into a constraint, and EndAssistant undoes the start. The agent
 * works on a ZUKSktManipulate, which stands in for the dragged object as the current element.
 * After RequestDelayedDestruction these calls fail, because the members they check are empty.
 */
#include <ZUKSktManipulatorAssistant.h>

#include "constraints/ZUKSktBaseCombinedConstraint.h"

#include <QVDCurve2D.h>
#include <QVDPoint2D.h>
#include <ZUKFrmEditor.h>
#include <ZUKIDecoderManager.h>
#include <ZUKISO.h>
#include <ZUKISketch.h>
#include <ZUKISketchingElement.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktManipulate.h>
#include <ZUKViewerEvent.h>

namespace
{

constexpr ZUKDlgEngBehavior ManipulationBehavior = 512;
constexpr int NoGripPoint = -1;

bool IsTangency(const ZUKSktConstraint& candidate)
{
    return candidate.GetType() == ZUKSktConstraintType::Tangent;
}

/// What of the candidate is a tangency: all of it, one of the two parts of a combination, or nothing.
ZUKHandle<ZUKSktConstraint> TangencyIn(ZUKSktConstraint& candidate)
{
    auto* const combined = ZUKSysDynamicCast<ZUKSktBaseCombinedConstraint>(&candidate);
    if (!combined)
        return IsTangency(candidate) ? &candidate : nullptr;

    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    combined->GetParents(first.Out(), second.Out());
    if (!first || !second)
        return nullptr;
    // Two tangencies are kept as the whole combination. With a tangency and, say, a vertical
    // alignment, only the tangency is returned.
    if (IsTangency(*first) && IsTangency(*second))
        return &candidate;
    if (IsTangency(*first))
        return first;
    return IsTangency(*second) ? second : nullptr;
}

bool IsAlignment(const ZUKSktConstraint& candidate)
{
    return candidate.GetType() == ZUKSktConstraintType::HorizontalAlignment ||
           candidate.GetType() == ZUKSktConstraintType::VerticalAlignment;
}

/// The pointer event behind one step of a drag, or an empty handle.
ZUKHandle<ZUKViewerEvent> PointerEventOf(ZUKCommand& sender, ZUKNotification* notification)
{
    for (const char* kind : {ZUKTransformationNotification::ClassName(), ZUKTransformation2DNotification::ClassName()})
    {
        const auto step = sender.SendObject<ZUKTransformationNotification>(notification, kind);
        // The first kind that carries a basic notification decides: if that is no viewer event,
        // the result is empty and the other kind is not tried.
        if (step && step->GetBasicNotification())
            return ZUKSysDynamicCast<ZUKViewerEvent>(step->GetBasicNotification());
    }
    return nullptr;
}

} // namespace

ZUKSktManipulatorAssistant::ZUKSktManipulatorAssistant(ZUKFrmEditor* editor, ZUKCommand* father, const ZUKString& name,
                                                       const IID& decoderIID, ZUKBaseUnknown* sketch,
                                                       int pickModeSwitch)
    : ZUKCommand(father, name),
      _Editor(editor),
      _DecoderIID(decoderIID),
      _Sketch(sketch),
      _PickModeSwitch(pickModeSwitch)
{
    Initialize(sketch);
}

ZUKSktManipulatorAssistant::~ZUKSktManipulatorAssistant() = default;

void ZUKSktManipulatorAssistant::Initialize(ZUKBaseUnknown* sketch)
{
    // Without an editor, _ISO and _EditorSet stay empty, and starting, decoding and ending then
    // report E_FAIL.
    if (_Editor)
    {
        _ISO = _Editor->GetISO();
        _EditorSet = _Editor->GetSDO();
    }
    _Agent = ZUKNew<ZUKSketchingAssistant>(GetName() + "Point", sketch);
    _Manipulate = ZUKNew<ZUKSktManipulate>(sketch);

    _Decoder = ZUKQuery<ZUKIDecoderAgent>(_Agent, _DecoderIID);
    _DecoderManager = ZUKQuery<ZUKIDecoderManager>(_Agent);
    _Agent->SetResourceID("ManipulatorAssistant");
    _Agent->SetCurrentElem(ZUKQuery<ZUKISketchingElement>(_Manipulate), NoGripPoint);
    _Agent->SetBehavior(ManipulationBehavior);
}

void ZUKSktManipulatorAssistant::RequestDelayedDestruction()
{
    // These handles are interfaces of the agent, so they are let go before the agent is asked to
    // end.
    _DecoderManager.Reset();
    _Decoder.Reset();
    _Manipulate.Reset();
    if (_Agent)
    {
        ZUKSktDecoderToolbox::RemoveDecoders(*_Agent);
        // Detach empties the handle without releasing the agent, whose end is left to the delayed
        // destruction.
        _Agent.Detach()->RequestDelayedDestruction();
    }
    ZUKCommand::RequestDelayedDestruction();
}

HRESULT ZUKSktManipulatorAssistant::GetObjToManip(ZUKBaseUnknown*& out)
{
    out = nullptr;
    return _Manipulate ? _Manipulate->GetObjToManip(out) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::SetObjToManip(ZUKBaseUnknown* element)
{
    return _Manipulate && element ? _Manipulate->SetObjToManip(element) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::SetPickPos(const ZUKMathPoint2D& position)
{
    return _Manipulate ? _Manipulate->SetPickPos(position.data()) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::SetFixRadius(int fixed)
{
    return _Manipulate ? _Manipulate->SetFixRadius(fixed) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::SetInvalidParentObjs(const ZUKListPtrZUKBaseUnknown& elements)
{
    return _Manipulate ? _Manipulate->SetInvalidParentObjs(elements) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::SetInvalidPointsPos(const ZUKListPtrZUKBaseUnknown& points)
{
    return _Manipulate ? _Manipulate->SetInvalidPointsPos(points) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::StartAssistant()
{
    // A set _Decoder also vouches for _Agent and _Manipulate, which are made before it and dropped
    // along with it; they are used below without a check of their own.
    if (!_Decoder || !_ISO)
        return E_FAIL;
    // Mode 0 for the duration of the drag; EndAssistant sets 1 again under the same condition.
    if (_PickModeSwitch > 0)
        _Manipulate->ChangePickModeOfManipObjs(0);

    _Decoder->InitDecode();
    _ISO->AddElement(_Agent);
    DispatchAndRemoveNotif(ZUKNew<ZUKAgentActivateNotif>());
    return S_OK;
}

HRESULT ZUKSktManipulatorAssistant::DecodeManipulate(ZUKCommand* sender, ZUKNotification* notification, void*)
{
    if (!sender || !_Decoder || !_ISO)
        return E_FAIL;
    const auto event = PointerEventOf(*sender, notification);
    if (!event)
        return E_FAIL;

    if (_DecoderManager)
        _DecoderManager->BeginDecoding();
    // The drag step is repacked as a view notification, so the decoder receives the bare pointer
    // event and not the transformation.
    _Decoder->Decode(sender, ZUKNew<ZUKVueNotification>(event));
    _ISO->UpdateElement(_Agent);
    return S_OK;
}

HRESULT ZUKSktManipulatorAssistant::GetProjectedPos(ZUKMathPoint2D& out)
{
    if (!_Agent)
        return E_FAIL;
    const ZUKMathPoint2D* position = nullptr;
    // Anything but S_OK goes back to the caller, with out unchanged; position may then still be
    // null.
    if (const HRESULT result = _Agent->GetProjectedPos(position); result != S_OK)
        return result;
    // The agent's position may be one that the dragged object must not take, so it is checked
    // before it is handed out.
    if (const HRESULT result = _Manipulate->IsAValidPos(position->data()); FAILED(result))
        return result;
    out = *position;
    return S_OK;
}

HRESULT ZUKSktManipulatorAssistant::CreateModelConstraint(ZUKListValZUKBaseUnknown_var*)
{
    if (!_Agent)
        return E_FAIL;
    ZUKHandle<ZUKSktConstraint> candidate;
    if (const HRESULT result = _Agent->GetModel().GetValuationCst(*candidate.Out()); FAILED(result))
        return result;
    const ZUKHandle<ZUKSktConstraint> kept = candidate ? WhatToCreate(*candidate) : nullptr;
    // A candidate of which nothing may be kept is a failure. Having no candidate at all is not
    // decided here: both handles are then null and Create leaves the answer to the agent.
    if (candidate && !kept)
        return E_FAIL;

    // Collected only to learn whether the sketch needs an update; the caller's list is not filled.
    ZUKListValZUKBaseUnknown_var created;
    const HRESULT result = Create(candidate, kept, created);
    if (const auto sketch = ZUKQuery<ZUKISketch>(_Sketch); sketch && SUCCEEDED(result) && !created.IsEmpty())
    {
        sketch->Evaluate();
        sketch->Update();
    }
    return result;
}

/// A curve keeps only a tangency: the other part of a combination placed the pointer, not the curve, so its
/// constraint would move the curve. A point keeps anything but an alignment. Null when nothing is kept.
ZUKHandle<ZUKSktConstraint> ZUKSktManipulatorAssistant::WhatToCreate(ZUKSktConstraint& candidate)
{
    ZUKBaseUnknown_var dragged;
    GetObjToManip(*dragged.Out());
    // An object that is neither a curve nor a point keeps nothing.
    if (ZUKQuery<QVDCurve2D>(dragged))
        return TangencyIn(candidate);
    return ZUKQuery<QVDPoint2D>(dragged) && !IsAlignment(candidate) ? &candidate : nullptr;
}

/// The agent creates what it kept at the last valuation; a part of it has to be created here, on the same terms.
HRESULT ZUKSktManipulatorAssistant::Create(ZUKSktConstraint* candidate, ZUKSktConstraint* kept,
                                           ZUKListValZUKBaseUnknown_var& created)
{
    // Also true when both are null. Past this line the candidate is therefore set, and kept is one
    // part of it.
    if (kept == candidate)
        return _Agent->CreateModelConstraint(&created);
    // The whole combination has to be active, although only a part of it is created.
    return candidate->IsActive() == S_OK ? kept->CreateModelConstraint(&created) : E_FAIL;
}

HRESULT ZUKSktManipulatorAssistant::EndAssistant()
{
    // Done before the check below, so that the pick mode and the invalid elements are reset even
    // when the rest cannot be.
    if (_Manipulate)
    {
        if (_PickModeSwitch > 0)
            _Manipulate->ChangePickModeOfManipObjs(1);
        _Manipulate->RemoveAllInvalidElts();
    }
    if (!_Decoder || !_ISO || !_EditorSet)
        return E_FAIL;

    // Mirrors StartAssistant step by step: decoder, display, then the notification.
    _Decoder->ResetDecode();
    _ISO->RemoveElement(_Agent);
    DispatchAndRemoveNotif(ZUKNew<ZUKAgentDesactivateNotif>());
    return S_OK;
}

void ZUKSktManipulatorAssistant::DispatchAndRemoveNotif(const ZUKHandle<ZUKNotification>& notification)
{
    // Sent in the agent's name, so it reaches the callbacks registered on the agent. Both callers
    // have checked _Decoder, which implies a live _Agent.
    _Agent->GetCallbackManager()->DispatchCallbacks(notification, _Agent);
}
