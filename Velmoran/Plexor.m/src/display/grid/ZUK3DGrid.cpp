/*
 * Holds the values of a grid, adds it to and removes it from its ISO, and can follow one viewpoint
 * to adapt the line steps. SetAdaptative subscribes to the viewpoint of the ISO's only 3D viewer;
 * each change of it then leads to UpdateGrid, which computes the steps that suit the view.
 * OnAdaptativeGridModified hears of them only when they differ enough from _LastSteps. A Show with
 * a viewer waits for the end of that viewer's animation.
 */
#include <ZUK3DGrid.h>

#include "display/grid/ZUK3DGridGeometryServices.h"
#include "geometry/ZUKSktSafeCast.h"

#include <ZUKFrmEditor.h>
#include <ZUKISO.h>
#include <ZUKViewer.h>

using namespace plexor;

// Leaves the V unit and V step at 0. GridSpacing reads a V step of 0 as "same as U", so a unit of
// 10 with a step of 5 gives 10 and 5 in both directions.
ZUK3DGrid::ZUK3DGrid(ZUKISO& iso, const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v,
                     double unit, int step, int adaptative, const ZUKMathTransformation* site)
    : ZUK3DGrid(iso, origin, u, v, unit, step, 0, 0, adaptative, site)
{
}

ZUK3DGrid::ZUK3DGrid(ZUKISO& iso, const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v,
                     double uUnit, int uStep, double vUnit, int vStep, int adaptative,
                     const ZUKMathTransformation* site)
    : _Values{origin, u, v, uUnit, vUnit, uStep, vStep}
{
    _Values.iso = &iso;
    if (site)
        _Values.site = *site;
    // Comes after the ISO is stored, because turning the mode on looks up the ISO's viewers.
    SetAdaptative(adaptative);
}

// Copies the values alone. Callbacks, pending shows and the shown state stay with the other grid,
// so even an adaptative copy follows no viewpoint until SetAdaptative is called on it.
ZUK3DGrid::ZUK3DGrid(const ZUK3DGrid& other) : ZUKBaseUnknown(), ZUKEventSubscriber(), _Values(other._Values) {}

ZUK3DGrid& ZUK3DGrid::operator=(const ZUK3DGrid& other)
{
    if (this != &other)
    {
        // Everything tied to the old values is undone before they are replaced: Hide needs the old
        // ISO to remove the grid from it.
        Hide();
        CancelPendingShow();
        StopFollowing();
        __ResetLastComputed();
        _Values = other._Values;
    }
    return *this;
}

ZUK3DGrid::~ZUK3DGrid() = default;

void ZUK3DGrid::Show(ZUKViewer* viewer)
{
    if (!viewer)
    {
        Show();
        return;
    }

    // Drops an earlier wait, so that only the latest viewer triggers the showing.
    CancelPendingShow();
    constexpr ZUKCallbackEvent event = ZUKViewer::VIEWER_END_VIEWPOINT_ANIMATION();
    _AnimatedViewer = viewer;
    _EndOfAnimation = AddCallback(viewer, event, std::bind_front(&ZUK3DGrid::OnEndAnimate, this, event));
}

void ZUK3DGrid::OnEndAnimate(ZUKCallbackEvent, ZUKBaseUnknown*, ZUKNotification*)
{
    Show();
    // Makes the callback serve once; later animations of the viewer do not show the grid again.
    CancelPendingShow();
}

void ZUK3DGrid::CancelPendingShow()
{
    RemoveCallback(std::exchange(_AnimatedViewer, {}).GetComponent(), std::exchange(_EndOfAnimation, 0));
}

void ZUK3DGrid::Show()
{
    ZUKISO* const iso = GetISO();
    if (!iso)
        return;
    // An element already in the ISO is updated, not added a second time.
    if (_Shown)
    {
        iso->UpdateElement(this);
        return;
    }
    iso->AddElement(this);
    _Shown = true;
    __ResetLastComputed();
}

void ZUK3DGrid::Hide()
{
    if (!_Shown)
        return;
    if (IsAdaptative())
        OnAdaptativeGridHide();
    if (ZUKISO* const iso = GetISO())
    {
        _Shown = false;
        __ResetLastComputed();
        iso->RemoveElement(this); // last: the set may hold the only reference
    }
}

ZUKISO* ZUK3DGrid::GetISO() const
{
    return SafeCastWeak<ZUKISO>(_Values.iso);
}

void ZUK3DGrid::GetDirections(ZUKMathDirection& u, ZUKMathDirection& v) const
{
    u = _Values.u;
    v = _Values.v;
}

// More than a read: it also calls __ResetLastComputed, and so does every BuildRep that gets the
// limits here.
void ZUK3DGrid::GetAdaptativeLimits(double& min, double& max)
{
    min = _Values.minStep;
    max = _Values.maxStep;
    __ResetLastComputed();
}

ZUKMathTransformation ZUK3DGrid::GetMSiteTransfo()
{
    // Settled on first use and then kept: a later change of the current editor does not move the
    // grid. Without an editor, the default transformation is kept.
    if (!_Values.site)
    {
        const ZUKFrmEditor* const editor = ZUKFrmEditor::GetCurrentEditor();
        _Values.site = editor ? editor->GetTransformation() : ZUKMathTransformation();
    }
    return *_Values.site;
}

void ZUK3DGrid::SetDirections(const ZUKMathDirection& u, const ZUKMathDirection& v)
{
    _Values.u = u;
    _Values.v = v;
}

void ZUK3DGrid::SetUUnit(double unit)
{
    _Values.uUnit = unit;
    __ResetLastComputed();
}

void ZUK3DGrid::SetVUnit(double unit)
{
    _Values.vUnit = unit;
    __ResetLastComputed();
}

void ZUK3DGrid::SetUStep(int step)
{
    _Values.uStep = step;
    __ResetLastComputed();
}

void ZUK3DGrid::SetVStep(int step)
{
    _Values.vStep = step;
    __ResetLastComputed();
}

void ZUK3DGrid::SetAdaptativeLimits(double min, double max)
{
    _Values.minStep = min;
    _Values.maxStep = max;
    __ResetLastComputed();
}

void ZUK3DGrid::SetAdaptative(int on)
{
    _Values.adaptative = on;
    __ResetLastComputed();
    if (!on)
    {
        StopFollowing();
        return;
    }
    // Already following a viewpoint, or waiting for an animation to end: the subscriptions stay as
    // they are.
    if (_ViewpointModified || _EndOfAnimation)
        return;

    ZUKISO* const iso = GetISO();
    // With no 3D viewer or several, there is no single viewpoint to follow. The mode stays on, but
    // UpdateGrid does nothing until a viewer is set.
    if (!iso || iso->Get3DViewers().size() != 1)
        return;
    ZUK3DViewer* const viewer = iso->Get3DViewers().front();
    // Both members must be set before the call below, which subscribes to _Viewpoint.
    _Viewer = viewer;
    _Viewpoint = viewer->GetMain3DViewpoint();
    __CBOnViewpointModification(iso, 1);
}

void ZUK3DGrid::__CBOnViewpointModification(ZUKISO* iso, int on)
{
    if (!iso)
        return;
    // Old subscriptions go first, so that repeated calls never leave two handlers for one event.
    __RemoveViewpointCBs();
    if (!on)
        return;

    // The event is bound as the handler's first argument; the callback passes the remaining two.
    const auto subscribe = [this](ZUKCallbackEvent event, auto handler)
    { return AddCallback(_Viewpoint, event, std::bind_front(handler, this, event)); };
    _ViewpointModified = subscribe(ZUKViewpoint::VIEWPOINT_MODIFIED(), &ZUK3DGrid::__OnViewpointModif);
    _ViewpointDestroyed = subscribe(ZUKViewpoint::VIEWPOINT_DESTROYED(), &ZUK3DGrid::__OnViewpointDestroyed);
}

void ZUK3DGrid::__RemoveViewpointCBs()
{
    RemoveCallback(_Viewpoint, std::exchange(_ViewpointModified, 0));
    RemoveCallback(_Viewpoint, std::exchange(_ViewpointDestroyed, 0));
}

void ZUK3DGrid::StopFollowing()
{
    // Must precede the clearing of _Viewpoint, from which the callbacks are removed.
    __RemoveViewpointCBs();
    _Viewer = nullptr;
    _Viewpoint = nullptr;
}

void ZUK3DGrid::__OnViewpointModif(ZUKCallbackEvent, ZUKBaseUnknown*, ZUKNotification*)
{
    // The qualified name runs this class's UpdateGrid, even if a derived class overrides it.
    ZUK3DGrid::UpdateGrid();
}

void ZUK3DGrid::__OnViewpointDestroyed(ZUKCallbackEvent, ZUKBaseUnknown*, ZUKNotification*)
{
    StopFollowing();
}

void ZUK3DGrid::UpdateGrid()
{
    const auto viewer = _Viewer.GetComponent();
    if (!IsAdaptative() || !viewer || !_Viewpoint)
        return;
    if (!_Viewpoint->GetViewport())
    {
        AssertOnPointer();
        return;
    }
    const auto view = PrepareGridClipping(&viewer->GetSupport(), _Viewpoint, _Viewpoint->GetViewport());
    if (!view)
        return;
    const auto plane = GetPlacedPlane(*this);
    if (!plane)
    {
        AssertOnBool();
        return;
    }

    ZUKGridPatch patch = ComputeGridPatch(*view, *plane, GridSpacing(*this));
    // A patch that is not of kind Patch passes through unchanged, with the units as its steps.
    AdaptGridPatch(patch, *plane, _Values.minStep, _Values.maxStep);
    // Without earlier steps the new ones are always reported. Otherwise small changes are dropped
    // and _LastSteps stays, so slow drifts add up against the last reported steps.
    if (!_LastSteps || IsGridStepChangeSignificant(patch.steps, *_LastSteps, patch.graduations))
    {
        _LastSteps = patch.steps;
        OnAdaptativeGridModified(patch.steps.x(), patch.steps.y());
    }
}
