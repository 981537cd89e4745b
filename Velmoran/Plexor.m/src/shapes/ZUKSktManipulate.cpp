#include <ZUKSktManipulate.h>

#include "constraints/queries/ElementGeometry.h"
#include "geometry/GridStep.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKI2DCurve.h>
#include <ZUKI2DTopologicalOperators.h>
#include <ZUKISketchGridSettings.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSketchingElementToolbox.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktEditorToolbox.h>

#include <algorithm>
#include <cmath>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktManipulate, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktManipulate, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktManipulate, ZUKISktInternConstraintQuery);

namespace
{

using Kind = ZUKSktConstraintType;

constexpr int PointAccess = 1;
constexpr int LineAccess = 2;
constexpr int CircleAccess = 3;

/// The horizontal and vertical snap steps of the grid in force. A grid of listed points has none.
std::optional<Vec2> ComputeSnapGrid(IUnknown* sketch)
{
    ZUKSketchGridType type = ZUKSketchGridType::Regular;
    if (const auto grid = ZUKQuery<ZUKISketchGridSettings>(sketch);
        grid && grid->GetGridType(&type) == S_OK && type == ZUKSketchGridType::ListedPoints)
        return std::nullopt;
    const GridSteps steps = ReadGridSteps(sketch, ZUKSketcherSettings::GetSketcherSettings());
    if (!steps.horizontal)
        return std::nullopt;
    return Vec2(*steps.horizontal, *steps.Vertical());
}

/// The line that ends at the point, when no other curve does.
ZUKHandle<QVDLine2D> FindOnlyLineAt(IUnknown* point)
{
    const auto topology = ZUKAsk<ZUKI2DTopologicalOperators>(ZUKSketchDataToolbox::GetSketchOnGeometry, point);
    ZUKListValZUKBaseUnknown_var curves;
    if (!topology || FAILED(topology->GetConnectedCurves(point, curves, true)) || curves.Size() != 1)
        return {};
    return ZUKQuery<QVDLine2D>(curves[1]);
}

HRESULT AddObjsToList(ZUKListValZUKBaseUnknown_var& target, const ZUKListPtrZUKBaseUnknown& source)
{
    for (IUnknown* object : source)
        ZUKAppendComponent(&target, object);
    return source.IsEmpty() ? E_FAIL : S_OK;
}

/// The translation after which the circle touches the curve; zero when it does already, or has its centre on it.
Vec2 ComputeVectorGapCircleFromCurve(IUnknown* element, const Circle2& circle)
{
    const auto curve = ZUKQuery<QVDCurve2D>(element);
    const auto foot = curve ? FootOn(*curve, circle.centre) : std::nullopt;
    const auto contact = foot ? FootOn(circle, *foot) : std::nullopt;
    return contact && !Coincide(*foot, *contact) ? *foot - *contact : Vec2();
}

} // namespace

ZUKSktManipulate::ZUKSktManipulate(ZUKBaseUnknown* sketch)
    : ZUKSktSketchingElementBase(sketch), _GridStep(ComputeSnapGrid(sketch))
{
    _Accesses = {PointAccess};
}

HRESULT ZUKSktManipulate::SetObjToManip(ZUKBaseUnknown* element)
{
    _ObjToManip = element;
    _BoundLine.Reset();
    _Accesses = {PointAccess};
    if (!element)
        return E_FAIL;

    if (ZUKQuery<QVDPoint2D>(element))
        _BoundLine = FindOnlyLineAt(element);
    if (_BoundLine || ZUKQuery<QVDLine2D>(element))
        _Accesses.Append(LineAccess);
    else if (const auto circle = ReadCircle(element))
    {
        _Accesses.Append(CircleAccess);
        _CircleCentre = circle->centre;
    }
    return S_OK;
}

HRESULT ZUKSktManipulate::GetObjToManip(ZUKBaseUnknown*& element)
{
    ZUKHandOver(&element, _ObjToManip);
    return element ? S_OK : E_FAIL;
}

HRESULT ZUKSktManipulate::SetPickPos(const double pos[2])
{
    if (!pos)
        return E_INVALIDARG;
    _PickPos = Vec2(pos);
    return S_OK;
}

HRESULT ZUKSktManipulate::SetFixRadius(int fixed)
{
    _FixRadius = fixed != 0;
    return S_OK;
}

HRESULT ZUKSktManipulate::SetInvalidParentObjs(const ZUKListPtrZUKBaseUnknown& elements)
{
    return AddObjsToList(_InvalidParents, elements);
}

HRESULT ZUKSktManipulate::SetInvalidPointsPos(const ZUKListPtrZUKBaseUnknown& points)
{
    return AddObjsToList(_InvalidPoints, points);
}

HRESULT ZUKSktManipulate::RemoveAllInvalidElts()
{
    _InvalidParents.RemoveAll();
    _InvalidPoints.RemoveAll();
    return S_OK;
}

HRESULT ZUKSktManipulate::ChangePickModeOfManipObjs(unsigned char pickable)
{
    if (!_ObjToManip)
        return E_INVALIDARG;

    const ZUKPickMode mode = pickable != 0 ? ZUKPickMode::Pick : ZUKPickMode::NoPick;
    HRESULT result = ZUKSktEditorToolbox::ChangePickMode(_ObjToManip, mode);
    for (int i = 1; SUCCEEDED(result) && i <= _InvalidParents.Size(); ++i)
        result = ZUKSktEditorToolbox::ChangePickMode(_InvalidParents[i], mode);
    return result;
}

std::optional<Vec2> ZUKSktManipulate::GetOrigLineFromManipPt() const
{
    const auto curve = ZUKQuery<ZUKI2DCurve>(_BoundLine);
    if (!curve)
        return std::nullopt;

    const ZUKI2DPoint_var start = curve->GetStartPoint();
    const auto other = ReadPoint(ZUKComCmp(start, _ObjToManip) ? curve->GetEndPoint() : start);
    return other ? std::optional(*other) : std::nullopt;
}

HRESULT ZUKSktManipulate::GetPointData(int access, const double pos[2], double point[2])
{
    return access == PointAccess ? PointAtPointer(pos, point) : E_FAIL;
}

HRESULT ZUKSktManipulate::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    if (access != LineAccess)
        return E_FAIL;
    if (!pos || !_ObjToManip || (!origin && !dir))
        return S_OK;

    if (const auto line = ReadLine(_ObjToManip))
    {
        Store(origin, Line2{Vec2(pos), line->dir}.Foot(line->origin));
        Store(dir, line->dir);
        return S_OK;
    }
    const auto root = GetOrigLineFromManipPt();
    return root && LineToPointer(*root, pos, origin, dir) == S_OK ? S_OK : E_FAIL;
}

HRESULT ZUKSktManipulate::GetCircleData(int access, const double pos[2], double centre[2], double* radius)
{
    if (access != CircleAccess)
        return E_FAIL;
    if (!pos || !_ObjToManip)
        return S_OK;
    const auto circle = ReadCircle(_ObjToManip);
    if (!circle)
        return E_FAIL;

    Store(centre, _FixRadius ? Vec2(pos) + (_CircleCentre - _PickPos) : circle->centre);
    Store(radius, _FixRadius ? circle->radius : Distance(circle->centre, Vec2(pos)));
    return S_OK;
}

HRESULT ZUKSktManipulate::GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                                      unsigned short* flags)
{
    const auto root = access == LineAccess ? GetOrigLineFromManipPt() : std::nullopt;
    return root ? SegmentToPointer(*root, pos, start, end, params, flags) : E_FAIL;
}

HRESULT ZUKSktManipulate::IsAValidPos(const double pos[2])
{
    if (!pos || IsOn(GetOrigLineFromManipPt(), Vec2(pos)))
        return E_FAIL;

    for (IUnknown* element : _InvalidPoints)
    {
        if (const auto point = ReadPoint(element); point && Coincide(*point, Vec2(pos)))
            return E_FAIL;
    }
    return S_OK;
}

HRESULT ZUKSktManipulate::IsValidParent(IUnknown* element)
{
    const auto isElement = [&](IUnknown* other) { return ZUKComCmp(other, element); };
    const bool refused =
        isElement(_ObjToManip) || std::any_of(_InvalidParents.begin(), _InvalidParents.end(), isElement);
    return refused ? S_FALSE : S_OK;
}

HRESULT ZUKSktManipulate::GetModelAccess(int access, const double[2], const IID& iid, IUnknown** out)
{
    if (access == LineAccess && !ZUKQuery<QVDLine2D>(_ObjToManip))
        return ZUKQueryInterface(_BoundLine, iid, out);
    return access >= PointAccess && access <= CircleAccess ? ZUKQueryInterface(_ObjToManip, iid, out) : E_FAIL;
}

HRESULT ZUKSktManipulate::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    accesses.Append(PointAccess);
    return S_OK;
}

HRESULT ZUKSktManipulate::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager&,
                                        ZUKSktConstraint*&)
{
    _Limit = model.GetSearchTolerance();
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    // An element that sits on a grid node may be as far from the pointer as half the diagonal of a cell.
    if (settings && settings->GetGridSnap() && _GridStep)
        _Limit = std::max(_Limit, Norm(*_GridStep) / 2);
    return E_FAIL;
}

HRESULT ZUKSktManipulate::CreateModelConstraint(const ZUKSktConstraint&, ZUKListValZUKBaseUnknown_var*)
{
    return S_FALSE;
}

/// A dragged line or circle has to keep up only for a tangency.
bool ZUKSktManipulate::LagsBehind(Vec2 pointer, ZUKSktConstraintType type) const
{
    if (!(_Limit > 0))
        return false;
    if (const auto point = ReadPoint(_ObjToManip))
        return Distance(pointer, *point) > _Limit;
    if (type != Kind::Tangent)
        return false;
    if (const auto circle = ReadCircle(_ObjToManip))
        return !Coincide(pointer, circle->centre) && circle->DistanceTo(pointer) > _Limit;
    const auto line = ReadLine(_ObjToManip);
    return line && line->DistanceTo(pointer) > _Limit;
}

HRESULT ZUKSktManipulate::GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                                         IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!pos || LagsBehind(Vec2(pos), type))
        return E_FAIL;

    HRESULT result = S_FALSE;
    if (access == PointAccess)
        result = ZUKSketchingElementToolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
    else if (access == LineAccess)
        result = GetCstOnLine(type, Vec2(pos), parent1, out);
    else if (access == CircleAccess)
        result = GetCstOnCircle(type, Vec2(pos), parent1, out);

    if (result == S_OK && _FixRadius)
        (*out)->SetRigid();
    return result;
}

/// The builder only turns a line, so the pointer first goes to where the line, moved parallel, meets the parent.
HRESULT ZUKSktManipulate::GetCstOnLine(ZUKSktConstraintType type, Vec2 pointer, IUnknown* parent,
                                       ZUKSktConstraint** out)
{
    Line2 line;
    if (const HRESULT result = GetLineData(LineAccess, pointer.data(), line.origin.data(), line.dir.data());
        FAILED(result))
        return result;

    if (const auto point = ReadPoint(parent); type == Kind::OnSupport && point && IsAValidPos(point->data()) == S_OK)
        line.origin = *point;
    else if (const auto circle = ReadCircle(parent); type == Kind::Tangent && circle)
        line = TangentParallelTo(line, *circle);
    else if ((type != Kind::Perpendicular && type != Kind::Parallel) || !ReadLine(parent))
        return E_FAIL;

    const Vec2 position = line.Foot(pointer);
    return ZUKSketchingElementToolbox::GetCstOnLineAccess(*this, LineAccess, type, position.data(), parent, nullptr,
                                                          out);
}

/// The builder only resizes a circle, so one of fixed radius is first moved against the parent.
HRESULT ZUKSktManipulate::GetCstOnCircle(ZUKSktConstraintType type, Vec2 pointer, IUnknown* parent,
                                         ZUKSktConstraint** out)
{
    Circle2 circle;
    if (const HRESULT result = GetCircleData(CircleAccess, pointer.data(), circle.centre.data(), &circle.radius);
        FAILED(result))
        return result;

    if (type == Kind::Tangent && _FixRadius)
        pointer += ComputeVectorGapCircleFromCurve(parent, circle);
    return ZUKSketchingElementToolbox::GetCstOnCircleAccess(*this, CircleAccess, type, pointer.data(), parent, nullptr,
                                                            out);
}
