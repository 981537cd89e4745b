#pragma once

#include <ZUKCommand.h>
#include <ZUKMathPlane.h>

#include <optional>

class ZUK3DVisuHandle;
class ZUKISO;

/// A handle on the middle of a curvilinear constraint's arc, with an arrow along the curve. Activating it inverts
/// the constraint, which then measures from its second point to its first.
class ZUK_EXPORT ZUKSkuToggleCurvCstManip : public ZUKCommand
{
    ZUK_CLASS(ZUKSkuToggleCurvCstManip, ZUKCommand);

public:
    using InvertFunction = HRESULT (*)(const ZUKBaseUnknown_var& constraint, ZUKBaseUnknown_var& inverted);

    /// Works in the current editor, on its active sketch. With `toggleByCommand`, activation starts the command
    /// "2DToggleCurvCst" on the constraint and gives the creator's reference on this manipulator to the cleaner;
    /// otherwise it calls the invert function. `altStyle` draws the arc dashed.
    ZUKSkuToggleCurvCstManip(ZUKCommand* caller, unsigned char toggleByCommand, unsigned char altStyle);
    ~ZUKSkuToggleCurvCstManip() override;

    /// The points lie on the curve, in the order of measure. A handle that is shown keeps its arc.
    void SetInputs(const ZUKBaseUnknown_var& constraint, const ZUKBaseUnknown_var& curve,
                   const ZUKBaseUnknown_var& point1, const ZUKBaseUnknown_var& point2);
    void SetInvertFct(InvertFunction function) { _InvertFct = function; }
    /// After an inversion by the function, the inverted one.
    ZUKBaseUnknown_var GetCurviCst() const { return _CurviCst; }

    void Show(unsigned char show);

    /// What the handle calls: `Activate` when it is activated, `OtherManip` for everything else.
    virtual void OtherManip(ZUKCommand* /*sender*/, ZUKNotification* /*notification*/, void* /*data*/) {}
    virtual void Activate(ZUKCommand* sender, ZUKNotification* notification, void* data);
    using ZUKCommand::Activate;

private:
    void InitData();
    void RemoveData();
    void AddCB();
    void RemoveCB();
    void StartInvertCstCommand();

    ZUKBaseUnknown_var _CurviCst;
    ZUKBaseUnknown_var _Curve;
    ZUKBaseUnknown_var _Point1;
    ZUKBaseUnknown_var _Point2;
    ZUKWeakHandle<ZUKCommand> _Caller;
    ZUKBaseUnknown_var _Sketch;
    std::optional<ZUKMathPlane> _Plane; ///< in the editor's space
    ZUKWeakHandle<ZUKISO> _ISO;
    ZUKHandle<ZUK3DVisuHandle> _Handle; ///< while shown
    bool _ToggleByCommand;
    bool _AltStyle;
    InvertFunction _InvertFct = nullptr;
};
