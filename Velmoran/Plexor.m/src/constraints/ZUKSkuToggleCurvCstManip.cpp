/*
 * Shows a handle made of the arc between two points of a curve and an arrow at its middle, and
 * inverts the constraint when the handle is activated. The handle is built from the inputs at the
 * first showing and kept until it is hidden, so `SetInputs` has to come before `Show(1)`.
 * Activation either hands the constraint to a command and ends this object, or calls the inversion
 * function and builds the handle again.
 */
#include <ZUKSkuToggleCurvCstManip.h>

#include "constraints/CurvilinearArc.h"

#include <ZUKCommandHeader.h>
#include <ZUKCustomRep.h>
#include <ZUKFrmEditor.h>
#include <ZUKISO.h>
#include <ZUKISketch.h>
#include <ZUKModelForRep3D.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSpatialPrimitives.h>

using namespace plexor;

namespace
{

constexpr float ArrowLength = 6; // screen millimetres, and all of it head
constexpr int ArrowPriority = 11;

constexpr const char* OtherManipulations[] = {ZUKManipulator::GetBeginManipulate(), ZUKManipulator::GetEndManipulate(),
                                              ZUKManipulator::GetManipulate(),      ZUKManipulator::GetEndPreactivate(),
                                              ZUKManipulator::GetPreactivate(),     ZUKManipulator::GetEndActivate()};

ZUKGraphicAttributeSet HandleAttributes(bool altStyle)
{
    ZUKGraphicAttributeSet attributes;
    attributes.SetColorRGBA({255, 90, 60});
    attributes.SetThickness(3);
    attributes.SetLineType(altStyle ? ZUKLineType::Dashed : ZUKLineType::Solid);
    return attributes;
}

ZUKGraphicOwner<ZUK3DRep> BuildArrow(const ZUKMathPlane& plane, const CurvilinearArc::Middle& middle)
{
    ZUKGraphicAttributeSet attributes = HandleAttributes(false);
    // The arc is given attributes of the default priority, so the arrow's are 11 above them.
    attributes.SetPriority(attributes.GetPriority() + ArrowPriority);
    const ZUKMathTransformation placement(plane);
    // The tangent is in the coordinates of the plane. A third component of 0 keeps the arrow in
    // that plane once the direction is carried into space.
    const ZUKMathDirection direction = placement.ApplyToVector({middle.tangent.x(), middle.tangent.y(), 0});

    auto rep = ZUKNewGraphic<ZUK3DCustomRep>();
    rep->AddGP(ZUKNewGraphic<ZUK3DFixedArrowGP>(plane.EvalPoint(middle.point), direction, ArrowLength, ArrowLength),
               attributes);
    return rep;
}

} // namespace

ZUKSkuToggleCurvCstManip::ZUKSkuToggleCurvCstManip(ZUKCommand* caller, unsigned char toggleByCommand,
                                                   unsigned char altStyle)
    : _Caller(caller), _Plane(GetActiveSketchPlane()), _ToggleByCommand(toggleByCommand), _AltStyle(altStyle)
{
    if (ZUKFrmEditor* const editor = ZUKFrmEditor::GetCurrentEditor())
    {
        _ISO = editor->GetISO();
        _Sketch = ZUKAsk<ZUKISketch>(ZUKSktEditorToolbox::GetActiveSketchForm);
    }
}

ZUKSkuToggleCurvCstManip::~ZUKSkuToggleCurvCstManip()
{
    // Hiding also removes the callbacks, which are bound to `this` and must not stay registered
    // after the object has gone.
    Show(0);
}

void ZUKSkuToggleCurvCstManip::SetInputs(const ZUKBaseUnknown_var& constraint, const ZUKBaseUnknown_var& curve,
                                         const ZUKBaseUnknown_var& point1, const ZUKBaseUnknown_var& point2)
{
    _CurviCst = constraint;
    _Curve = curve;
    _Point1 = point1;
    _Point2 = point2;
}

void ZUKSkuToggleCurvCstManip::Show(unsigned char show)
{
    const auto iso = _ISO.GetComponent();
    if (!show)
    {
        // The element has to leave the ISO before `RemoveData`, which empties `_Handle`. That
        // second step runs even when there is no ISO.
        if (iso)
            iso->RemoveElement(_Handle);
        RemoveData();
    }
    else if (iso && _Plane)
    {
        // An existing handle is reused, so showing twice does not register the callbacks twice.
        // New inputs are drawn only after a `Show(0)`.
        if (!_Handle)
            InitData();
        if (!iso->IsMember(_Handle))
            iso->AddElement(_Handle);
    }
}

void ZUKSkuToggleCurvCstManip::InitData()
{
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    // If there is no arc between the points, the bag stays empty, but the handle and its callbacks
    // are still made.
    if (const auto arc = CurvilinearArc::Between(_Curve, _Point1, _Point2))
    {
        bag->AddChild(arc->BuildRep(*_Plane, HandleAttributes(_AltStyle), false));
        if (const auto middle = arc->GetMiddle())
            bag->AddChild(BuildArrow(*_Plane, *middle));
    }
    _Handle = ZUKNew<ZUK3DVisuHandle>(this, "SktCurvCstHandle", std::move(bag));
    AddCB();
}

void ZUKSkuToggleCurvCstManip::RemoveData()
{
    if (!_Handle)
        return;
    // The callbacks are removed by way of `_Handle`, so this must precede the `Detach` that clears
    // it.
    RemoveCB();
    _Handle.Detach()->RequestDelayedDestruction(); // it may be the sender of the event under way
}

void ZUKSkuToggleCurvCstManip::AddCB()
{
    for (const char* manipulation : OtherManipulations)
        AddAnalyseNotificationCB(_Handle, manipulation, std::bind_front(&ZUKSkuToggleCurvCstManip::OtherManip, this));
    AddAnalyseNotificationCB(_Handle, ZUKManipulator::GetActivate(),
                             [this](ZUKCommand* sender, ZUKNotification* notification, void* data)
                             { Activate(sender, notification, data); });
}

void ZUKSkuToggleCurvCstManip::RemoveCB()
{
    for (const char* manipulation : OtherManipulations)
        RemoveAnalyseNotificationCB(_Handle, manipulation);
    RemoveAnalyseNotificationCB(_Handle, ZUKManipulator::GetActivate());
}

void ZUKSkuToggleCurvCstManip::Activate(ZUKCommand*, ZUKNotification*, void*)
{
    if (_ToggleByCommand)
    {
        StartInvertCstCommand();
        return;
    }

    ZUKBaseUnknown_var inverted;
    // With no inversion function, or when it fails, the constraint, the points and the visible
    // handle all stay as they were.
    if (!_InvertFct || FAILED(_InvertFct(_CurviCst, inverted)))
        return;
    // Hiding first discards the handle drawn from the old data. After the swap, an arc that was
    // built from point 1 to point 2 is built from point 2 to point 1.
    Show(0);
    _CurviCst = inverted;
    std::swap(_Point1, _Point2);
    Show(1);
}

void ZUKSkuToggleCurvCstManip::StartInvertCstCommand()
{
    Show(0);
    // This only asks for a later destruction, so `_CurviCst` can still be read below.
    RequestDelayedDestruction();
    if (ZUKCommandHeader* const header = ZUKCommandHeader::Find("2DToggleCurvCst"))
    {
        header->SetArgument(_CurviCst);
        header->StartCommand();
        // Clears the argument so that the header does not keep the constraint for a later start.
        header->SetArgument(nullptr);
    }
}
