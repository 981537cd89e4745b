#pragma once

#include <ZUKEventSubscriber.h>
#include <ZUKMathTransformation.h>
#include <ZUKWeakHandle.h>

#include <optional>

class ZUK3DViewpoint;
class ZUKISO;
class ZUKViewer;

/// The workbench's grid: a plane of primary lines, one *unit* apart, each unit divided into *step* graduations, with
/// an optional ground under it.
///
/// The grid never redraws itself: its values are read when it is shown, or shown again. An adaptive grid is drawn at
/// line distances that suit the view, and tells a derived class when those change.
class ZUK_EXPORT ZUK3DGrid : public ZUKEventSubscriber
{
    ZUK_CLASS(ZUK3DGrid, ZUKEventSubscriber);

public:
    /// The same unit and step in both directions. The grid does not keep the ISO alive. `site` places the grid in the
    /// viewer's space; null stands for the current editor's transformation.
    ZUK3DGrid(ZUKISO& iso, const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v,
              double unit, int step, int adaptative, const ZUKMathTransformation* site);
    /// A V step of 0 takes both V values from U.
    ZUK3DGrid(ZUKISO& iso, const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v,
              double uUnit, int uStep, double vUnit, int vStep, int adaptative, const ZUKMathTransformation* site);

    /// A copy has the values, the ISO and the site; it is not shown and follows no viewpoint.
    ZUK3DGrid(const ZUK3DGrid& other);
    ZUK3DGrid& operator=(const ZUK3DGrid& other);
    ~ZUK3DGrid() override;

    /// Shows the grid once the viewer's camera comes to rest; at once without a viewer.
    virtual void Show(ZUKViewer* viewer);
    /// Adds the grid to its ISO, or rebuilds it there.
    virtual void Show();
    virtual void Hide();

    ZUKMathPoint GetOrigin() const { return _Values.origin; }
    void GetDirections(ZUKMathDirection& u, ZUKMathDirection& v) const;
    double GetUUnit() const { return _Values.uUnit; }
    double GetVUnit() const { return _Values.vUnit; }
    int GetUStep() const { return _Values.uStep; }
    int GetVStep() const { return _Values.vStep; }
    int GetGroundMode() const { return _Values.groundMode; }
    int IsAdaptative() const { return _Values.adaptative; }
    /// Also makes the next adaptive update report, whatever its steps.
    void GetAdaptativeLimits(double& min, double& max);
    /// Without a site of its own the grid takes the current editor's transformation, and keeps it from then on.
    ZUKMathTransformation GetMSiteTransfo();

    void SetOrigin(const ZUKMathPoint& origin) { _Values.origin = origin; }
    void SetDirections(const ZUKMathDirection& u, const ZUKMathDirection& v);
    void SetUUnit(double unit);
    void SetVUnit(double unit);
    void SetUStep(int step);
    void SetVStep(int step);
    void SetGroundMode(int ground) { _Values.groundMode = ground; }
    /// The grid follows the view only when its ISO has exactly one 3D viewer.
    void SetAdaptative(int on);
    /// Bounds on the adaptive line distances; a value that is not above 0 is no bound.
    void SetAdaptativeLimits(double min, double max);

protected:
    /// Works out the line distances for the present view, and reports them if they have changed level.
    virtual void UpdateGrid();
    virtual void __OnViewpointModif(ZUKCallbackEvent event, ZUKBaseUnknown* publisher, ZUKNotification* notification);
    virtual void __OnViewpointDestroyed(ZUKCallbackEvent event, ZUKBaseUnknown* publisher,
                                        ZUKNotification* notification);
    void OnEndAnimate(ZUKCallbackEvent event, ZUKBaseUnknown* publisher, ZUKNotification* notification);

    /// The distances between primary lines that are now drawn.
    virtual void OnAdaptativeGridModified(double /*uStep*/, double /*vStep*/) {}
    /// An adaptive grid is about to be hidden.
    virtual void OnAdaptativeGridHide() {}
    /// Has no effect: an adaptive grid always listens.
    void SetAdaptativeGridModificationListening(int /*on*/) {}

private:
    struct Values
    {
        ZUKMathPoint origin;
        ZUKMathDirection u;
        ZUKMathDirection v;
        double uUnit = 0;
        double vUnit = 0;
        int uStep = 0;
        int vStep = 0;
        int groundMode = 0;
        int adaptative = 0;
        double minStep = -1;
        double maxStep = -1;
        ZUKBaseUnknown_WR iso = {};
        std::optional<ZUKMathTransformation> site = {};
    };

    ZUKISO* GetISO() const;
    void CancelPendingShow();
    void StopFollowing();
    void __CBOnViewpointModification(ZUKISO* iso, int on);
    void __RemoveViewpointCBs();
    void __ResetLastComputed() { _LastSteps.reset(); }

    Values _Values;
    std::optional<plexor::Vec2> _LastSteps; ///< as last reported
    bool _Shown = false;

    ZUKBaseUnknown_WR _AnimatedViewer;
    ZUKCallback _EndOfAnimation = 0;

    ZUKWeakHandle<ZUKViewer> _Viewer;
    ZUK3DViewpoint* _Viewpoint = nullptr; ///< says so when it dies
    ZUKCallback _ViewpointModified = 0;
    ZUKCallback _ViewpointDestroyed = 0;
};
