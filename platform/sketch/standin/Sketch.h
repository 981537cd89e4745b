#pragma once

#include "sketch/standin/Journal.h"
#include "sketch/standin/SketchConstraint.h"
#include "sketch/standin/SketchCurves.h"

#include <ZUKISketch.h>
#include <ZUKISketchGridSettings.h>
#include <ZUKISketchProperties.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKMathPlane.h>

namespace plexor
{

/// Follows a sketch. It must not change the sketch from inside a call.
class ZUK_EXPORT SketchListener
{
public:
    /// Also when an undo brings a removed element back, with its old serial.
    virtual void OnCreated(SketchElement&) {}

    /// Its geometry, bound points, kind, diagnostic state, or whether it is shown or pickable.
    virtual void OnModified(SketchElement&) {}

    /// The element has left the sketch, and lives at least until the call returns.
    virtual void OnRemoved(SketchElement&) {}

    virtual void OnEvaluate() {}
    virtual void OnUpdate() {}

protected:
    ~SketchListener() = default;
};

/// A grid that belongs to one sketch, in the coordinates of its plane.
struct SketchGrid
{
    double hSpacing = 100;
    int hGraduations = 10;
    double vSpacing = 100;
    int vGraduations = 10;
    Vec2 origin = {};
    Vec2 hDirection = {1, 0};
    Vec2 vDirection = {0, 1};
    std::vector<Vec2> points = {}; ///< when there are some, they are the grid
};

/// A sketch on any plane: a component of late type "Sketch" that owns points, curves and constraints, and solves
/// nothing. Extensions add its two factories, its operators, and, while it has them, its own grid and its transient
/// geometry.
class ZUK_EXPORT Sketch : public virtual ZUKBaseUnknown,
                          public ZUKISketch,
                          public ZUKISktUISketchForm,
                          public ZUKISketchProperties,
                          public ZUKISpecObject
{
    ZUK_CLASS(Sketch, ZUKBaseUnknown);

public:
    /// On the XY plane unless another is given.
    explicit Sketch(const ZUKMathPlane& plane = ZUKMathPlane());
    ~Sketch() override;

    const ZUKMathPlane& GetPlane() const { return _Plane; }

    SketchPoint& GetOrigin() const { return *_Origin; }
    SketchLine& GetHAxis() const { return *_HAxis; }
    SketchLine& GetVAxis() const { return *_VAxis; }

    /// The sketch owns what these make. Degenerate or unusable data give null. Angles are radians, and an axis may have
    /// any length.
    SketchPoint* AddPoint(Vec2 position);
    SketchLine* AddLine(Vec2 start, Vec2 end);
    SketchLine* AddLine(Vec2 origin, Vec2 direction, double t0, double t1);
    SketchCircle* AddCircle(Vec2 centre, double radius);
    SketchCircle* AddArc(Vec2 centre, double radius, double startAngle, double endAngle);
    SketchEllipse* AddEllipse(Vec2 centre, Vec2 axis, double radiusAlong, double radiusAcross);
    SketchParabola* AddParabola(Vec2 apex, Vec2 axis, double p);
    SketchHyperbola* AddHyperbola(Vec2 centre, Vec2 axis, double a, double b, double t0, double t1);
    SketchConic* AddConic(const ConicConditions& conditions);
    SketchSpline* AddSpline(const std::vector<Vec2>& points);

    /// Null unless the parents belong to this sketch and `SketchConstraint::MakesSense`.
    SketchConstraint* AddConstraint(ZUK2DCstType type, SketchGeometry* first, SketchGeometry* second = nullptr);

    /// Takes the element's constraints with it, and frees the curves or points bound to it. The origin and the axes
    /// stay.
    void Remove(SketchElement& element);

    /// In order of creation, which starts with the origin and the two axes. Transient geometry is not among them.
    const std::vector<ZUKHandle<SketchGeometry>>& GetGeometries() const { return _Geometries; }
    const std::vector<ZUKHandle<SketchConstraint>>& GetConstraints() const { return _Constraints; }

    /// A listener is not held: remove it before it dies.
    void AddListener(SketchListener& listener);
    void RemoveListener(SketchListener& listener);

    Journal& GetJournal() { return _Journal; }

    /// With a grid the sketch answers `ZUKISketchGridSettings`.
    const std::optional<SketchGrid>& GetOwnGrid() const { return _OwnGrid; }
    void SetOwnGrid(std::optional<SketchGrid> grid) { _OwnGrid = std::move(grid); }

    /// Turns a geometry of the sketch into the transient image of `source`, an object behind the sketch. From then on
    /// the sketch answers `ZUKITransient2DGeomFactory`, which gives that image for a picked path that ends in `source`.
    void MakeTransient(SketchGeometry& geometry, ZUKBaseUnknown& source);

    struct Projection
    {
        ZUKBaseUnknown_var source;
        ZUKHandle<SketchGeometry> image;
    };
    const std::vector<Projection>& GetProjections() const { return _Projections; }

    /// See `ZUKSketcherRestrictedServices`.
    bool IsRestricted() const { return _Restricted; }
    void SetRestricted(bool restricted) { _Restricted = restricted; }

    void SetCreationEltType(ZUK2DEltType kind) { _CreationEltType = kind; }

    HRESULT GetPlaneAxes(double origin[3], double hDirection[3], double vDirection[3]) override;
    HRESULT Evaluate() override;
    HRESULT Update() override;
    HRESULT GetPlane(ZUKMathPlane& plane) override;
    HRESULT GetHAxis(ZUKBaseUnknown** axis) override;
    HRESULT GetVAxis(ZUKBaseUnknown** axis) override;
    HRESULT GetCreationEltType(ZUK2DEltType* kind) override;
    ZUKISpecObject_var GetFather() override;
    ZUKBaseUnknown_var GetFeatContainer() override;

private:
    friend class SketchElement;

    template <class Element>
    Element* AddCurve(std::optional<Curve> curve);
    template <class Element>
    Element* Adopt(const ZUKHandle<Element>& element);
    template <class Element>
    void Withdraw(Element& element);
    void RemoveGeometry(SketchGeometry& geometry);
    bool Owns(const SketchElement* element) const { return element && element->_Owner == this; }

    void Attach(SketchGeometry& geometry);
    void Attach(SketchConstraint& constraint);
    void Detach(SketchGeometry& geometry);
    void Detach(SketchConstraint& constraint);
    void Notify(void (SketchListener::*event)(SketchElement&), SketchElement& element);

    ZUKMathPlane _Plane;
    ZUKBaseUnknown_var _Container;
    std::vector<ZUKHandle<SketchGeometry>> _Geometries;
    std::vector<ZUKHandle<SketchConstraint>> _Constraints;
    std::vector<Projection> _Projections;
    std::vector<SketchListener*> _Listeners;
    Journal _Journal;
    std::optional<SketchGrid> _OwnGrid;
    SketchPoint* _Origin = nullptr;
    SketchLine* _HAxis = nullptr;
    SketchLine* _VAxis = nullptr;
    std::uint64_t _LastSerial = 0;
    ZUK2DEltType _CreationEltType = ZUK2DEltType::Geometry;
    bool _Restricted = false;
};

} // namespace plexor
