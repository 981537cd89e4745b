#pragma once

#include <ZUKCommand.h>
#include <ZUKMathVector.h>

class ZUKFrmEditor;
class ZUKIDecoderAgent;
class ZUKIDecoderManager;
class ZUKISO;
class ZUKSDO;
class ZUKSketchingAssistant;
class ZUKSktConstraint;
class ZUKSktManipulate;

/// Pick assistance for one drag of a point, a line or a circle. The dragging command says what is dragged, then:
///
///     StartAssistant();
///     DecodeManipulate(...); GetProjectedPos(...); // at each move; it moves the element itself
///     CreateModelConstraint(nullptr);              // at the release
///     EndAssistant(); RequestDelayedDestruction();
class ZUK_EXPORT ZUKSktManipulatorAssistant : public ZUKCommand
{
    ZUK_CLASS(ZUKSktManipulatorAssistant, ZUKCommand);

public:
    /// `decoderIID` names the decoder of the pick agent that reads the moves. With `pickModeSwitch` above 0, the
    /// dragged element and the invalid parents cannot be picked during the drag.
    ZUKSktManipulatorAssistant(ZUKFrmEditor* editor, ZUKCommand* father, const ZUKString& name, const IID& decoderIID,
                               ZUKBaseUnknown* sketch, int pickModeSwitch);
    ~ZUKSktManipulatorAssistant() override;

    /// Lets go of the agent and of the dragged element; every other operation then answers `E_FAIL`.
    void RequestDelayedDestruction() override;

    /// The dragged element comes with a reference.
    HRESULT GetObjToManip(ZUKBaseUnknown*& out);
    HRESULT SetObjToManip(ZUKBaseUnknown* element);
    /// Where the element was grabbed, in sketch coordinates.
    HRESULT SetPickPos(const ZUKMathPoint2D& position);
    HRESULT SetFixRadius(int fixed);
    /// The elements that move with the dragged one, to which it must not snap.
    HRESULT SetInvalidParentObjs(const ZUKListPtrZUKBaseUnknown& elements);
    /// The points on which it must not land.
    HRESULT SetInvalidPointsPos(const ZUKListPtrZUKBaseUnknown& points);

    HRESULT StartAssistant();
    /// `E_FAIL` unless the sender has a transformation notification that stems from a viewer event.
    HRESULT DecodeManipulate(ZUKCommand* sender, ZUKNotification* notification, void* data);
    /// The assisted position; a failure while there is none, or the element refuses it.
    HRESULT GetProjectedPos(ZUKMathPoint2D& out);
    /// A curve keeps only a tangency, also out of a combination, and a point anything but an alignment; else `E_FAIL`.
    /// The list is not used.
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* list);
    /// The dragged element can be picked again in any case; `E_FAIL` when the editor, or either of the two sets that it
    /// gave, is missing.
    HRESULT EndAssistant();

private:
    void Initialize(ZUKBaseUnknown* sketch);
    ZUKHandle<ZUKSktConstraint> WhatToCreate(ZUKSktConstraint& candidate);
    HRESULT Create(ZUKSktConstraint* candidate, ZUKSktConstraint* kept, ZUKListValZUKBaseUnknown_var& created);
    void DispatchAndRemoveNotif(const ZUKHandle<ZUKNotification>& notification);

    ZUKHandle<ZUKSketchingAssistant> _Agent;
    ZUKHandle<ZUKSktManipulate> _Manipulate;
    ZUKHandle<ZUKIDecoderAgent> _Decoder;
    ZUKHandle<ZUKIDecoderManager> _DecoderManager;
    ZUKFrmEditor* _Editor;
    ZUKISO* _ISO = nullptr;
    ZUKSDO* _EditorSet = nullptr;
    IID _DecoderIID;
    ZUKBaseUnknown_var _Sketch;
    int _PickModeSwitch;
};
