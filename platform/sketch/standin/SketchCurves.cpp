/*
 * Translates between the data layouts of the curve interfaces and the supports stored in a Curve.
 * Getters read the support of their own kind, which must be the one the curve was built with.
 * Setters build a complete new support and hand it to ChangeSupport, so bound points are taken
 * along as in any other reshaping. Null input arrays give E_INVALIDARG, and a change that the
 * curve refuses gives E_FAIL.
 */
#include "sketch/standin/SketchCurves.h"

using namespace plexor;

ZUK_IMPLEMENTS(SketchLine, QVDLine2D);
ZUK_IMPLEMENTS(SketchLine, ZUKI2DLine);
ZUK_IMPLEMENTS(SketchCircle, QVDCircle2D);
ZUK_IMPLEMENTS(SketchCircle, ZUKI2DCircle);
ZUK_IMPLEMENTS(SketchEllipse, QVDEllipse2D);
ZUK_IMPLEMENTS(SketchEllipse, ZUKI2DEllipse);
ZUK_IMPLEMENTS(SketchParabola, ZUKI2DParabola);
ZUK_IMPLEMENTS(SketchHyperbola, ZUKI2DHyperbola);

HRESULT SketchLine::GetLineData(double origin[2], double direction[2])
{
    const auto& line = GetCurve().As<LineSupport>();
    Store(origin, line.origin);
    Store(direction, line.direction);
    return S_OK;
}

HRESULT SketchCircle::GetCircleData(double centre[2], double* radius)
{
    const auto& circle = GetCurve().As<CircleSupport>();
    Store(centre, circle.centre);
    Store(radius, circle.radius);
    return S_OK;
}

ZUKI2DPoint_var SketchCircle::GetCenterPoint(bool create)
{
    // Without `create` the result is null when no centre point is bound.
    return create ? MakePoint(PointRole::Centre) : GetPoint(PointRole::Centre);
}

HRESULT SketchCircle::SetCenterPoint(ZUKBaseUnknown* point)
{
    return BindObject(PointRole::Centre, point);
}

HRESULT SketchEllipse::GetEllipseData(double centre[2], double majorAxis[2], double* ratio)
{
    const auto& ellipse = GetCurve().As<EllipseSupport>();
    Store(centre, ellipse.centre);
    // The interface packs the larger description into one vector and a ratio: a unit axis of (0,
    // 1) with radii 4 and 2 is given out as (0, 4) and 0.5.
    Store(majorAxis, ellipse.axis * ellipse.a);
    Store(ratio, ellipse.b / ellipse.a);
    return S_OK;
}

HRESULT SketchEllipse::SetEllipseData(const double centre[2], const double majorAxis[2], double ratio)
{
    if (!centre || !majorAxis)
        return E_INVALIDARG;
    // Undoes the packing of GetEllipseData: (0, 4) and 0.5 give back the axis (0, 1), the radius 4
    // along it and 2 across.
    const double radius = Norm(Vec2(majorAxis));
    return ChangeSupport(EllipseSupport{Vec2(centre), Vec2(majorAxis) / radius, radius, radius * ratio});
}

HRESULT SketchEllipse::SetCenterPoint(ZUKBaseUnknown* point)
{
    return BindObject(PointRole::Centre, point);
}

HRESULT SketchParabola::GetParabolaData(double apex[2], double axis[2], double* p)
{
    const auto& parabola = GetCurve().As<ParabolaSupport>();
    Store(apex, parabola.apex);
    Store(axis, parabola.axis);
    Store(p, parabola.p);
    return S_OK;
}

HRESULT SketchParabola::SetParabolaData(const double apex[2], const double axis[2], double p)
{
    if (!apex || !axis)
        return E_INVALIDARG;
    // Only the direction of the axis counts, since `p` comes separately: (0, 3) and (0, 1) give
    // the same parabola.
    return ChangeSupport(ParabolaSupport{Vec2(apex), Normalized(Vec2(axis)), p});
}

HRESULT SketchHyperbola::GetHyperbolaData(double centre[2], double axis[2], double* a, double* b)
{
    const auto& hyperbola = GetCurve().As<HyperbolaSupport>();
    Store(centre, hyperbola.centre);
    Store(axis, hyperbola.axis);
    Store(a, hyperbola.a);
    Store(b, hyperbola.b);
    return S_OK;
}

HRESULT SketchHyperbola::SetHyperbolaData(const double centre[2], const double axis[2], double a, double b)
{
    if (!centre || !axis)
        return E_INVALIDARG;
    // Here too the length of the axis is dropped, unlike that of an ellipse, whose length is its
    // radius.
    return ChangeSupport(HyperbolaSupport{Vec2(centre), Normalized(Vec2(axis)), a, b});
}
