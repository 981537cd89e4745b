#pragma once

#include "panel/PanelDecoder.h"

#include <ZUKIWexDialogForAgent.h>
#include <ZUKLog.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKWexDialogRep.h>

#include <optional>

class ZUKIGripPointGeometry;
class ZUKISktParameter;
class ZUKSktFreezableOrlUnitFrame;

/// The pick agent's fields in the tools palette: the coordinates of the current point, or its angle where the grip
/// point gives a direction, and then the value parameters of the shape. They follow the pointer, and a value typed
/// into one of them valuates the agent.
class ZUKSktAssistantFrmTlbVisu : public ZUKIWexDialogForAgent, public ZUKISktFrmTlbDecoder
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantFrmTlbVisu, ZUKBaseUnknown, "ZUKSketchingAssistant");

public:
    HRESULT GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep) override;
    /// Answers for the coordinate editors; the parameters' editors are refreshed in any case.
    HRESULT UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification* notification) override;
    HRESULT InvalidateRep(const ZUKWexDialogRep* rep) override;

    void InitDecode() override {}
    void ResetDecode() override {}
    /// `S_FALSE` for anything but a modification of one of the panel's editors.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

    /// `S_OK` when the coordinate editors are to be shown; any other answer hides them.
    HRESULT GetHVDisplayAbility();

private:
    /// What the coordinate editors are. It does not change during the life of a representation.
    enum class Mode
    {
        Angle = 0,
        Coordinates = 1,
        Undetermined = E_FAIL
    };

    /// What the angle of a direction grip point is measured from.
    struct AngleReference
    {
        HRESULT result = E_FAIL;
        int modifiers = 0;
        plexor::Vec2 root;
        plexor::Vec2 direction{1, 0};
        ZUKBaseUnknown_var line; ///< empty where the sketch's horizontal serves
    };

    ZUKSketchingAssistant& GetAgent() const { return *ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl()); }
    AngleReference GetAngleReference() const;

    ZUKHandle<ZUKWexDialogStdRep> BuildCoordinateRep(ZUKDialog* parent);
    void BuildParamReps(ZUKDialog* parent);
    HRESULT RefreshCoordinateEditors();
    void ForgetCoordinateRep(const ZUKWexDialogRep& rep);
    void ForgetParamRep(ZUKWexDialogRep& rep);

    HRESULT DecodeCoordinate(ZUKCommand& sender, int axis);
    std::optional<plexor::Vec2> GetTypedPosition(ZUKCommand& sender, int axis, const AngleReference& reference) const;
    void DropReplacedLock(int axis) const;

    HRESULT DecodeParameter(ZUKCommand& sender, ZUKNotification& notification);
    HRESULT ValuateExternalParameter(ZUKIGripPointGeometry& shape, ZUKISktParameter& parameter,
                                     std::optional<double> previous, unsigned long index) const;

    static ZUKTrace _Trace;

    ZUKListPtrZUKCommand _CoordEditors; ///< U and V, or the angle alone
    ZUKListPtrZUKCommand _ParamDialogs;
    ZUKList<ZUKHandle<ZUKWexDialogRep>> _ParamReps;
    Mode _Mode = Mode::Undetermined;
    plexor::PanelDecoder _DecoderAgent;
};
