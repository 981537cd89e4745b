/*
 * Turns the data operations of a `ZUKISketchingElement` into the geometry interfaces of one of its
 * accesses. `Read` passes the access number and the stored pointer position to the element, so
 * `SetPosition` has to come before the operations built on it, which fail otherwise. The
 * operations on arrays take the shape as a line or a circle and work out points, parameters and
 * derivatives here. The two precondition functions at the end tell whether an object suits an
 * interface, by trying a read or a query.
 */
#include "constraints/ZUKSktStandardAccess.h"

#include "Assertions.h"

#include <ZUKLog.h>

#include <algorithm>
#include <numbers>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktStandardAccess, QVDPoint2D);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, QVDLine2D);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, QVDCircle2D);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, QVDEllipse2D);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, QVDCurve2D);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, ZUKI2DParabola);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, ZUKI2DHyperbola);
ZUK_IMPLEMENTS(ZUKSktStandardAccess, ZUKISktInternConstraintQuery);

namespace
{

using Shape = ZUKISketchingElement;

HRESULT AssertOnElement(SourceLine where = SourceLine())
{
    return AssertOnPointer("Data member pointer is null", where);
}

HRESULT AssertOnArgument(SourceLine where = SourceLine())
{
    return AssertOnPointer("Entry pointer is null", where);
}

/// Writes one entry of an array of points that the caller may have left null.
void StoreAt(double* points, std::ptrdiff_t index, Vec2 value)
{
    // Point `i` takes the entries `2 * i` and `2 * i + 1`, so index 3 writes to 6 and 7.
    if (points)
        Store(points + 2 * index, value);
}

bool RefuseAccess(const char* precondition, const char* reason)
{
    ZUKSysLogAbend("ZUKSktStandardAccess#%s - %s\n", precondition, reason);
    return false;
}

// The caller works out `hasElement`, because `_Element` is private and only the two precondition
// functions are friends.
bool CheckAccess(const char* precondition, const ZUKSktStandardAccess* access, bool hasElement)
{
    if (!access)
        return RefuseAccess(precondition, "Bad entry pointer.");
    return hasElement || RefuseAccess(precondition, "Bad use of ZUKSktStandardAccess.");
}

} // namespace

ZUKSktStandardAccess::ZUKSktStandardAccess(ZUKISketchingElement* element, int access)
    : _Element(element), _Access(access)
{
    // A null element is logged but the object still comes into being, hence the tests of
    // `_Element` further down.
    if (!element)
        ZUKSysLogAbend("ZUKSktStandardAccess::ZUKSktStandardAccess - Entry pointer is null.\n");
}

template <class Operation, class... Outputs>
HRESULT ZUKSktStandardAccess::Read(Operation operation, Outputs... outputs) const
{
    if (!_Element)
        return AssertOnElement();
    // Without a stored position nothing is asked of the element. `S_FALSE` counts as failure too,
    // so outputs are valid only after `S_OK`.
    return _Position && (*_Element.*operation)(_Access, Position(), outputs...) == S_OK ? S_OK : E_FAIL;
}

// Tries the matching read with null outputs and takes `S_OK` as a yes. The caller must have
// checked `_Element`, and `pos` may be null, as it is from `GetCurveType`.
bool ZUKSktStandardAccess::IsOfKind(const IID& kind, const double* pos) const
{
    if (kind == QVDPoint2D::ClassId())
        return _Element->GetPointData(_Access, pos, nullptr) == S_OK;
    if (kind == QVDLine2D::ClassId())
        return _Element->GetLineData(_Access, pos, nullptr, nullptr) == S_OK;
    if (kind == QVDCircle2D::ClassId())
        return _Element->GetCircleData(_Access, pos, nullptr, nullptr) == S_OK;
    if (kind == QVDEllipse2D::ClassId())
        return _Element->GetEllipseData(_Access, pos, nullptr, nullptr, nullptr, nullptr) == S_OK;
    if (kind == ZUKI2DParabola::ClassId())
        return _Element->GetParabolaData(_Access, pos, nullptr, nullptr) == S_OK;
    if (kind == ZUKI2DHyperbola::ClassId())
        return _Element->GetHyperbolaData(_Access, pos, nullptr, nullptr, nullptr, nullptr) == S_OK;
    // `S_FALSE` from `GetTrimData` means a curve without ends, which is still a curve, hence
    // `SUCCEEDED` here.
    return kind == QVDCurve2D::ClassId() &&
           SUCCEEDED(_Element->GetTrimData(_Access, pos, nullptr, nullptr, nullptr, nullptr));
}

// Like `AsCircle`, needs a non-null `_Element`. An empty result means that the shape did not read
// as a line, and callers use it to tell shapes apart.
std::optional<Line2> ZUKSktStandardAccess::AsLine() const
{
    Line2 line;
    const HRESULT result = _Element->GetLineData(_Access, Position(), line.origin.data(), line.dir.data());
    return result == S_OK ? std::optional(line) : std::nullopt;
}

std::optional<Circle2> ZUKSktStandardAccess::AsCircle() const
{
    Circle2 circle;
    const HRESULT result = _Element->GetCircleData(_Access, Position(), circle.centre.data(), &circle.radius);
    return result == S_OK ? std::optional(circle) : std::nullopt;
}

std::optional<Vec2> ZUKSktStandardAccess::PointAt(Vec2 pos) const
{
    // Starts at `pos`, so a read that succeeds without writing still gives the grip point.
    Vec2 point = pos;
    const bool isPoint = _Element && _Element->GetPointData(_Access, pos.data(), point.data()) == S_OK;
    return isPoint ? std::optional(point) : std::nullopt;
}

HRESULT ZUKSktStandardAccess::GetModelAccess(const GUID& iid, IUnknown** out)
{
    if (!_Element)
        return AssertOnElement();
    return _Position ? _Element->GetModelAccess(_Access, Position(), iid, out) : E_FAIL;
}

HRESULT ZUKSktStandardAccess::IsAValidPos(const double pos[2])
{
    // Judges the given `pos`, not the stored one, so it works before `SetPosition`.
    return _Element ? _Element->IsAValidPos(pos) : AssertOnElement();
}

HRESULT ZUKSktStandardAccess::SetPosition(const double pos[2])
{
    if (!pos)
        return E_UNEXPECTED;
    _Position = Vec2(pos);
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetAccessParams(ZUKIEnumSktParameter** out)
{
    if (!_Element)
        return AssertOnElement();
    // The position is not passed on, yet it must have been stored.
    return _Position ? _Element->GetAccessParams(_Access, out) : E_FAIL;
}

HRESULT ZUKSktStandardAccess::GetCoord(double point[2])
{
    return Read(&Shape::GetPointData, point);
}

HRESULT ZUKSktStandardAccess::GetLineData(double origin[2], double direction[2])
{
    return Read(&Shape::GetLineData, origin, direction);
}

HRESULT ZUKSktStandardAccess::GetCircleData(double centre[2], double* radius)
{
    return Read(&Shape::GetCircleData, centre, radius);
}

HRESULT ZUKSktStandardAccess::GetEllipseData(double centre[2], double majorAxis[2], double* ratio)
{
    double angle = 0;
    double minor = 0;
    double major = 0;
    if (const HRESULT result = Read(&Shape::GetEllipseData, centre, &angle, &minor, &major); result != S_OK)
        return result;
    // Written as a negation so that a NaN is refused along with zero, before the division below.
    // Without `ratio` a degenerate ellipse passes.
    if (ratio && !(major > 0))
        return E_FAIL;

    // The axis carries the length: angle 0, major 4 and minor 2 give the axis (4, 0) and the ratio
    // 0.5.
    Store(majorAxis, major * UnitVector(angle));
    if (ratio)
        *ratio = minor / major;
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetParabolaData(double apex[2], double axis[2], double* p)
{
    Vec2 vertex;
    Vec2 focus;
    if (const HRESULT result = Read(&Shape::GetParabolaData, vertex.data(), focus.data()); result != S_OK)
        return result;

    // The axis runs from vertex to focus and keeps that length. A vertex (0, 0) and a focus (0, 2)
    // give the axis (0, 2) and `p` 8.
    Store(apex, vertex);
    Store(axis, focus - vertex);
    Store(p, 4 * Distance(focus, vertex));
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetHyperbolaData(double centre[2], double axis[2], double* a, double* b)
{
    double angle = 0;
    const HRESULT result = Read(&Shape::GetHyperbolaData, centre, &angle, a, b);
    if (result == S_OK)
        Store(axis, UnitVector(angle));
    return result;
}

HRESULT ZUKSktStandardAccess::GetCurveType(GUID& type)
{
    if (!_Element)
        return AssertOnElement();

    // The first match wins. A curve of none of these kinds is reported as `IUnknown`, still with
    // `S_OK`. The null position makes the answer independent of `SetPosition`.
    const IID kinds[] = {QVDPoint2D::ClassId(),   QVDLine2D::ClassId(),      QVDCircle2D::ClassId(),
                         QVDEllipse2D::ClassId(), ZUKI2DParabola::ClassId(), ZUKI2DHyperbola::ClassId()};
    const IID* found =
        std::find_if(std::begin(kinds), std::end(kinds), [this](const IID& kind) { return IsOfKind(kind, nullptr); });
    type = found != std::end(kinds) ? *found : IUnknown::ClassId();
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetBoundingBox(double min[2], double max[2])
{
    if (!_Element)
        return AssertOnElement();
    if (!min || !max)
        return AssertOnArgument();

    Vec2 corner;
    Vec2 opposite;
    if (AsLine())
    {
        const HRESULT trim =
            _Element->GetTrimData(_Access, Position(), corner.data(), opposite.data(), nullptr, nullptr);
        if (FAILED(trim))
            return E_FAIL;
        if (trim == S_FALSE)
        {
            // A line without ends gets a square about the origin, from minus to plus the model
            // size.
            corner = Tolerances::GetModelSize() * Vec2(1, 1);
            opposite = -corner;
        }
    }
    else if (const auto circle = AsCircle())
    {
        corner = circle->centre - circle->radius * Vec2(1, 1);
        opposite = circle->centre + circle->radius * Vec2(1, 1);
    }
    else
        return E_FAIL;

    // The two corners may come in any order: ends (5, 1) and (2, 3) give the minimum (2, 1) and
    // the maximum (5, 3).
    Store(min, Vec2(std::min(corner.x(), opposite.x()), std::min(corner.y(), opposite.y())));
    Store(max, Vec2(std::max(corner.x(), opposite.x()), std::max(corner.y(), opposite.y())));
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetEndPoints(double start[2], double end[2])
{
    if (!_Element)
        return AssertOnElement();
    // `S_FALSE`, a curve without ends, becomes a failure here, since there are no points to give.
    return _Element->GetTrimData(_Access, Position(), start, end, nullptr, nullptr) == S_OK ? S_OK : E_FAIL;
}

HRESULT ZUKSktStandardAccess::GetParamRange(double* t0, double* t1)
{
    if (!_Element)
        return AssertOnElement();
    if (!t0 || !t1)
        return AssertOnArgument();

    Vec2 range;
    const HRESULT trim = _Element->GetTrimData(_Access, Position(), nullptr, nullptr, range.data(), nullptr);
    // An endless line gets the half diagonal of the square used by `GetBoundingBox`: a model size
    // of 100 gives about -141.4 to 141.4.
    if (trim == S_FALSE && AsLine())
        range = Tolerances::GetModelSize() * std::numbers::sqrt2 * Vec2(-1, 1);
    else if (trim == S_FALSE && AsCircle())
        range = {0, ZUK2PI};
    else if (trim != S_OK)
        return E_FAIL;

    *t0 = range[0];
    *t1 = range[1];
    return S_OK;
}

template <class OnLine, class OnCircle>
HRESULT ZUKSktStandardAccess::Evaluate(int count, bool hasArguments, OnLine onLine, OnCircle onCircle) const
{
    if (!_Element)
        return AssertOnElement();
    // Comes before the argument test, so an empty request succeeds even with null arrays and on a
    // shape that is neither line nor circle.
    if (count == 0)
        return S_OK;
    if (!hasArguments)
        return AssertOnArgument();

    const auto line = AsLine();
    const auto circle = line ? std::nullopt : AsCircle();
    if (!line && !circle)
        return E_FAIL;

    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        if (line)
            onLine(*line, i);
        else
            onCircle(*circle, i);
    }
    return S_OK;
}

// The unnamed third argument, a hint, is ignored. `distances` and `status` may be null, `params`
// may not. The trim is not consulted, so a parameter can lie outside `GetParamRange`.
HRESULT ZUKSktStandardAccess::GetParamsFromPoints(int count, const double* points, const double*, double* distances,
                                                  double* params, int* status)
{
    const auto give = [&](std::ptrdiff_t i, double parameter, double distance)
    {
        params[i] = parameter;
        if (distances)
            distances[i] = distance;
        if (status)
            status[i] = 0;
    };
    const auto onLine = [&](const Line2& line, std::ptrdiff_t i)
    {
        const Vec2 point(points + 2 * i);
        give(i, line.ParameterOf(point), line.DistanceTo(point));
    };
    const auto onCircle = [&](const Circle2& circle, std::ptrdiff_t i)
    {
        const Vec2 point(points + 2 * i);
        // The parameter is the angle from the x axis, the one that `GetPointsFromParams` turns
        // back into a point.
        give(i, AngleBetween({1, 0}, point - circle.centre), circle.DistanceTo(point));
    };
    return Evaluate(count, points && params, onLine, onCircle);
}

HRESULT ZUKSktStandardAccess::GetPointsFromParams(int count, const double* params, double* points)
{
    const auto onLine = [&](const Line2& line, std::ptrdiff_t i) { StoreAt(points, i, line.At(params[i])); };
    const auto onCircle = [&](const Circle2& circle, std::ptrdiff_t i)
    { StoreAt(points, i, circle.centre + circle.radius * UnitVector(params[i])); };
    return Evaluate(count, params && points, onLine, onCircle);
}

HRESULT ZUKSktStandardAccess::GetDerivatives(int count, const double* params, double* first, double* second,
                                             double* third)
{
    // On a circle each derivative is the one before it turned by a quarter, so the third comes
    // from the second; on a line both are zero. With radius 2 and parameter 0 the second is (-2,
    // 0).
    const auto give = [&](std::ptrdiff_t i, Vec2 velocity, Vec2 acceleration)
    {
        StoreAt(first, i, velocity);
        StoreAt(second, i, acceleration);
        StoreAt(third, i, Perpendicular(acceleration));
    };
    const auto onLine = [&](const Line2& line, std::ptrdiff_t i) { give(i, line.dir, Vec2()); };
    const auto onCircle = [&](const Circle2& circle, std::ptrdiff_t i)
    {
        const Vec2 radial = circle.radius * UnitVector(params[i]);
        give(i, Perpendicular(radial), -radial);
    };
    // With no output wanted the count drops to 0, and `Evaluate` succeeds without looking at
    // `params`.
    return Evaluate(first || second || third ? count : 0, params != nullptr, onLine, onCircle);
}

HRESULT ZUKSktStandardAccess::GetPeriodicity(double data[2], int* flag)
{
    if (!_Element)
        return AssertOnElement();
    if (!data || !flag)
        return AssertOnArgument();

    Store(data, Vec2(IsOfKind(QVDCircle2D::ClassId(), Position()) ? ZUK2PI : 0, 0));
    *flag = 0;
    return S_OK;
}

HRESULT ZUKSktStandardAccess::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                            ZUKSktConstraint*& cst)
{
    if (!_Element)
        return AssertOnElement();
    // The constraint comes from the element itself; one without this interface gives
    // `E_NOINTERFACE`, and `cst` is left untouched.
    const auto query = ZUKQuery<ZUKISktInternConstraintQuery>(_Element);
    return query ? query->GetConstraint(model, manager, cst) : E_NOINTERFACE;
}

HRESULT ZUKSktStandardAccess::CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
{
    if (!_Element)
        return AssertOnElement();
    const auto query = ZUKQuery<ZUKISktInternConstraintQuery>(_Element);
    return query ? query->CreateModelConstraint(cst, created) : E_NOINTERFACE;
}

int ZUKSktQVDGeomAccessPreCond(IUnknown* object, const IID& iid)
{
    const auto* access = ZUKSysDynamicCast<ZUKSktStandardAccess>(object);
    // `access` may be null when the cast fails, so it is tested before `_Element`, and the `&&`
    // keeps `IsOfKind` from running on a refused access.
    return CheckAccess("ZUKSktQVDGeomAccessPreCond", access, access && access->_Element) &&
           access->IsOfKind(iid, access->Position());
}

int ZUKSktCstQueryGeomAccessPreCond(IUnknown* object, const IID& iid)
{
    const auto* access = ZUKSysDynamicCast<ZUKSktStandardAccess>(object);
    return CheckAccess("ZUKSktCstQueryGeomAccessPreCond", access, access && access->_Element) &&
           iid == ZUKISktInternConstraintQuery::ClassId() && ZUKQuery<ZUKISktInternConstraintQuery>(access->_Element);
}
