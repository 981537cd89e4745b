/*
 * Owns the elements of a sketch and keeps its journal, its lists and its listeners in step. The
 * Add functions build a geometry or constraint and pass it to Adopt; Remove takes an element out
 * through Withdraw. Both rest on Attach and Detach, which do the listing and notifying but record
 * nothing, so the undo steps can call them directly. Lists stay sorted by serial number, which
 * lets an undone removal return to its old place. Transient geometry has an owner but is neither
 * listed nor announced.
 */
#include "sketch/standin/Sketch.h"

#include "sketch/standin/LateTypes.h"

#include <ZUKISketcherSettings.h>
#include <ZUKSketcherSettings.h>

#include <algorithm>

using namespace plexor;

namespace
{

/// Beyond the model size at every scale.
constexpr double AxisReach = 1e9;

/// Where a document keeps a sketch. Its settings are the user's.
class FeatureContainer : public ZUKISketcherSettings
{
    ZUK_CLASS(FeatureContainer, ZUKBaseUnknown);

public:
    HRESULT GetSettings(ZUKSketcherSettings** settings) override
    {
        if (!settings)
            return E_INVALIDARG;
        *settings = ZUKSketcherSettings::GetSketcherSettings();
        return S_OK;
    }
};

/// Where the element is, or belongs, in a list that is in order of creation.
template <class Element>
auto FindPlace(std::vector<ZUKHandle<Element>>& elements, const Element& element)
{
    const auto isOlder = [&](const ZUKHandle<Element>& other) { return other->GetSerial() < element.GetSerial(); };
    // A new element has the highest serial and goes straight to the end. Otherwise a binary search
    // finds the place: among serials 1, 2, 5 and 7, element 4 goes before 5. To erase by this
    // place, the element must be in the list.
    if (elements.empty() || isOlder(elements.back()))
        return elements.end();
    return std::partition_point(elements.begin(), elements.end(), isOlder);
}

} // namespace

ZUK_IMPLEMENTS(FeatureContainer, ZUKISketcherSettings);

ZUK_IMPLEMENTS(Sketch, ZUKISketch);
ZUK_IMPLEMENTS(Sketch, ZUKISktUISketchForm);
ZUK_IMPLEMENTS(Sketch, ZUKISketchProperties);
ZUK_IMPLEMENTS(Sketch, ZUKISpecObject);

Sketch::Sketch(const ZUKMathPlane& plane) : _Plane(plane), _Container(ZUKNew<FeatureContainer>())
{
    SetLateType(late_type::partSketch);

    // No command is open yet, so these three are not recorded and no undo can take them away.
    _Origin = AddPoint({0, 0});
    _HAxis = AddLine({0, 0}, {1, 0}, -AxisReach, AxisReach);
    _VAxis = AddLine({0, 0}, {0, 1}, -AxisReach, AxisReach);
    // From here on RemoveGeometry and Rearrangement refuse to touch the three.
    _Origin->MakeBuiltIn(late_type::origin);
    _HAxis->MakeBuiltIn(late_type::hAxis);
    _VAxis->MakeBuiltIn(late_type::vAxis);
}

Sketch::~Sketch()
{
    _Journal.Commit();
    // Emptied before the elements go, so that no listener is called with a sketch half taken down.
    _Listeners.clear();
    // Constraints go while the geometries they unlink from are still held.
    while (!_Constraints.empty())
        Detach(*_Constraints.back());
    // Transient images are missing from _Geometries, so this list is the way to reach them.
    for (const Projection& projection : _Projections)
        projection.image->Orphan();
    for (const ZUKHandle<SketchGeometry>& geometry : _Geometries)
        geometry->Orphan();
}

template <class Element>
Element* Sketch::Adopt(const ZUKHandle<Element>& element)
{
    // Has to be set before Attach, which sorts by it.
    element->_Serial = ++_LastSerial;
    element->_JournaledCommand = _Journal.GetCommand(); // an undo removes it, so its changes need no record
    if constexpr (std::is_base_of_v<SketchGeometry, Element>)
        element->_EltType = _CreationEltType;
    Attach(*element);
    // The step holds its own handle, so the element lives at least as long as the step that may
    // detach it.
    _Journal.Record([this, element] { Detach(*element); });
    return element;
}

template <class Element>
void Sketch::Withdraw(Element& element)
{
    // The handle in the step keeps the element alive after Detach, ready to be attached again.
    // Outside a command the journal drops the step.
    _Journal.Record([this, held = ZUKHandle(&element)] { Attach(*held); });
    Detach(element);
}

template <class Element>
Element* Sketch::AddCurve(std::optional<Curve> curve)
{
    // An empty curve, from a zero length or radius for instance, ends as a null pointer for the
    // caller to test.
    return curve ? Adopt(ZUKNew<Element>(std::move(*curve))) : nullptr;
}

SketchPoint* Sketch::AddPoint(Vec2 position)
{
    return IsUsable(position) ? Adopt(ZUKNew<SketchPoint>(position)) : nullptr;
}

SketchLine* Sketch::AddLine(Vec2 start, Vec2 end)
{
    return AddCurve<SketchLine>(Curve::MakeSegment(start, end));
}

SketchLine* Sketch::AddLine(Vec2 origin, Vec2 direction, double t0, double t1)
{
    // With a unit direction, t0 and t1 are distances from the origin.
    return AddCurve<SketchLine>(Curve::Make(LineSupport{origin, Normalized(direction)}, t0, t1));
}

SketchCircle* Sketch::AddCircle(Vec2 centre, double radius)
{
    // The angles 0 and 2 pi fold to the same value, which Curve::Make takes as a closed circle.
    return AddArc(centre, radius, 0, ZUK2PI);
}

SketchCircle* Sketch::AddArc(Vec2 centre, double radius, double startAngle, double endAngle)
{
    return AddCurve<SketchCircle>(Curve::Make(CircleSupport{centre, radius}, startAngle, endAngle));
}

SketchEllipse* Sketch::AddEllipse(Vec2 centre, Vec2 axis, double radiusAlong, double radiusAcross)
{
    return AddCurve<SketchEllipse>(
        Curve::Make(EllipseSupport{centre, Normalized(axis), radiusAlong, radiusAcross}, 0, ZUK2PI));
}

SketchParabola* Sketch::AddParabola(Vec2 apex, Vec2 axis, double p)
{
    return AddCurve<SketchParabola>(Curve::Make(ParabolaSupport{apex, Normalized(axis), p}, -p, p));
}

SketchHyperbola* Sketch::AddHyperbola(Vec2 centre, Vec2 axis, double a, double b, double t0, double t1)
{
    return AddCurve<SketchHyperbola>(Curve::Make(HyperbolaSupport{centre, Normalized(axis), a, b}, t0, t1));
}

SketchConic* Sketch::AddConic(const ConicConditions& conditions)
{
    return AddCurve<SketchConic>(Curve::MakeConic(conditions));
}

SketchSpline* Sketch::AddSpline(const std::vector<Vec2>& points)
{
    const std::optional<SplineSupport> spline = SplineSupport::Through(points);
    return spline ? AddCurve<SketchSpline>(Curve::Make(*spline, 0, spline->GetLastParameter())) : nullptr;
}

SketchConstraint* Sketch::AddConstraint(ZUK2DCstType type, SketchGeometry* first, SketchGeometry* second)
{
    // Ownership comes first, because MakesSense takes the first geometry by reference. The second
    // may be null.
    if (!Owns(first) || (second && !Owns(second)) || !SketchConstraint::MakesSense(type, *first, second))
        return nullptr;
    return Adopt(ZUKNew<SketchConstraint>(type, *first, second));
}

void Sketch::Remove(SketchElement& element)
{
    if (!Owns(&element))
        return;
    if (auto* geometry = ZUKSysDynamicCast<SketchGeometry>(&element))
        RemoveGeometry(*geometry);
    else
        Withdraw(*ZUKSysDynamicCast<SketchConstraint>(&element));
}

void Sketch::RemoveGeometry(SketchGeometry& geometry)
{
    if (geometry.IsBuiltIn())
        return;

    // Withdraw unlinks the constraint from its parents, which shortens this very list; hence the
    // loop asks for it anew. Constraints leave before the geometry, so an undo, running backwards,
    // brings the geometry back first.
    while (!geometry.GetConstraints().empty())
        Withdraw(*geometry.GetConstraints().back());
    if (auto* curve = ZUKSysDynamicCast<SketchCurve>(&geometry))
        curve->Unlink(nullptr);
    else
    {
        const auto* point = ZUKSysDynamicCast<SketchPoint>(&geometry);
        // Ends only because each Unlink takes a curve off the point's list.
        while (!point->GetCurves().empty())
            point->GetCurves().back()->Unlink(point);
    }
    Withdraw(geometry);
}

void Sketch::Attach(SketchGeometry& geometry)
{
    geometry._Owner = this;
    if (geometry.IsTransient())
        return;
    _Geometries.emplace(FindPlace(_Geometries, geometry), &geometry);
    Notify(&SketchListener::OnCreated, geometry);
}

void Sketch::Attach(SketchConstraint& constraint)
{
    constraint._Owner = this;
    // Linked before the listeners hear of it, so they meet a constraint that its parents already
    // know.
    constraint.LinkToParents();
    _Constraints.emplace(FindPlace(_Constraints, constraint), &constraint);
    Notify(&SketchListener::OnCreated, constraint);
}

void Sketch::Detach(SketchGeometry& geometry)
{
    // The list may hold the last reference, and the geometry is still needed after the erase.
    const ZUKHandle held(&geometry);
    // A transient geometry is not in the list, and its place there would be that of another
    // element.
    if (!geometry.IsTransient())
        _Geometries.erase(FindPlace(_Geometries, geometry));
    geometry.Orphan();
    Notify(&SketchListener::OnRemoved, geometry);
}

void Sketch::Detach(SketchConstraint& constraint)
{
    const ZUKHandle held(&constraint);
    // Comes before Orphan and the notice, so listeners find the parents already free of the
    // constraint.
    constraint.UnlinkFromParents();
    _Constraints.erase(FindPlace(_Constraints, constraint));
    constraint.Orphan();
    Notify(&SketchListener::OnRemoved, constraint);
}

void Sketch::MakeTransient(SketchGeometry& geometry, ZUKBaseUnknown& source)
{
    if (!Owns(&geometry) || geometry.IsBuiltIn() || geometry.IsTransient())
        return;

    _Projections.push_back({source.GetImpl(), &geometry});
    // Must run before the flag is set: Detach skips the list and Notify stays silent for transient
    // geometry. In this order listeners hear of a removal, and the Attach below only restores the
    // owner.
    Detach(geometry);
    geometry._Transient = true;
    geometry.SetLateType(late_type::transient);
    Attach(geometry);
}

void Sketch::AddListener(SketchListener& listener)
{
    // Kept as a bare pointer, so a listener has to be removed before it dies.
    _Listeners.push_back(&listener);
}

void Sketch::RemoveListener(SketchListener& listener)
{
    // Drops every entry of this listener, even if it was added twice.
    std::erase(_Listeners, &listener);
}

void Sketch::Notify(void (SketchListener::*event)(SketchElement&), SketchElement& element)
{
    const auto* geometry = ZUKSysDynamicCast<SketchGeometry>(&element);
    // The cast gives null for a constraint, so constraints are announced in any case.
    if (geometry && geometry->IsTransient())
        return;

    // A listener must not add or remove listeners during the call, since that would invalidate
    // this loop.
    for (SketchListener* listener : _Listeners)
        (listener->*event)(element);
}

HRESULT Sketch::GetPlaneAxes(double origin[3], double hDirection[3], double vDirection[3])
{
    Store(origin, _Plane.GetOrigin());
    Store(hDirection, _Plane.GetFirstDirection());
    Store(vDirection, _Plane.GetSecondDirection());
    return S_OK;
}

HRESULT Sketch::Evaluate()
{
    // The sketch computes nothing itself; the listeners do the work, and the result is S_OK
    // whatever they do.
    for (SketchListener* listener : _Listeners)
        listener->OnEvaluate();
    return S_OK;
}

HRESULT Sketch::Update()
{
    for (SketchListener* listener : _Listeners)
        listener->OnUpdate();
    return S_OK;
}

HRESULT Sketch::GetPlane(ZUKMathPlane& plane)
{
    plane = _Plane;
    return S_OK;
}

HRESULT Sketch::GetHAxis(ZUKBaseUnknown** axis)
{
    ZUKHandOver(axis, _HAxis);
    return S_OK;
}

HRESULT Sketch::GetVAxis(ZUKBaseUnknown** axis)
{
    ZUKHandOver(axis, _VAxis);
    return S_OK;
}

HRESULT Sketch::GetCreationEltType(ZUK2DEltType* kind)
{
    // The type that Adopt stamps on each new geometry.
    Store(kind, _CreationEltType);
    return S_OK;
}

ZUKISpecObject_var Sketch::GetFather()
{
    // A sketch reports no father, so callers have to expect null.
    return nullptr;
}

ZUKBaseUnknown_var Sketch::GetFeatContainer()
{
    // The container made in the constructor, through which callers reach the sketcher settings.
    return _Container;
}
