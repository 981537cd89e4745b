/// The kinds of sketch curve. Each has its own late type and answers only the interfaces of its own kind. Sketch makes
/// them.
#pragma once

#include "sketch/standin/SketchCurve.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DEllipse.h>
#include <ZUKI2DHyperbola.h>
#include <ZUKI2DLine.h>
#include <ZUKI2DParabola.h>

namespace plexor
{

// The sketch's two axes are of this class as well as the lines that are drawn.
class ZUK_EXPORT SketchLine : public SketchCurve, public ZUKI2DLine
{
    ZUK_CLASS(SketchLine, SketchCurve);

public:
    // The kind is fixed here and must agree with the support inside the curve, because other code
    // picks the support to read by the kind alone. The same holds for the classes below.
    explicit SketchLine(Curve curve) : SketchCurve(GeometryKind::Line, std::move(curve)) {}

    HRESULT GetLineData(double origin[2], double direction[2]) override;
};

/// A whole circle or an arc: see `Curve::IsClosed`.
class ZUK_EXPORT SketchCircle : public SketchCurve, public ZUKI2DCircle
{
    ZUK_CLASS(SketchCircle, SketchCurve);

public:
    explicit SketchCircle(Curve curve) : SketchCurve(GeometryKind::Circle, std::move(curve)) {}

    HRESULT GetCircleData(double centre[2], double* radius) override;
    ZUKI2DPoint_var GetCenterPoint(bool create) override;
    HRESULT SetCenterPoint(ZUKBaseUnknown* point) override;
};

// Its centre point is bound in the same role as that of a circle, but this class has no
// counterpart of GetCenterPoint; SketchCurve::GetPoint finds it.
class ZUK_EXPORT SketchEllipse : public SketchCurve, public ZUKI2DEllipse
{
    ZUK_CLASS(SketchEllipse, SketchCurve);

public:
    explicit SketchEllipse(Curve curve) : SketchCurve(GeometryKind::Ellipse, std::move(curve)) {}

    HRESULT GetEllipseData(double centre[2], double majorAxis[2], double* ratio) override;
    HRESULT SetEllipseData(const double centre[2], const double majorAxis[2], double ratio) override;
    HRESULT SetCenterPoint(ZUKBaseUnknown* point) override;
};

// An open curve without a centre, so only its two ends take points.
class ZUK_EXPORT SketchParabola : public SketchCurve, public ZUKI2DParabola
{
    ZUK_CLASS(SketchParabola, SketchCurve);

public:
    explicit SketchParabola(Curve curve) : SketchCurve(GeometryKind::Parabola, std::move(curve)) {}

    HRESULT GetParabolaData(double apex[2], double axis[2], double* p) override;
    HRESULT SetParabolaData(const double apex[2], const double axis[2], double p) override;
};

// It may be concentric with another curve because its geometry has a centre, yet no point can be
// bound there.
class ZUK_EXPORT SketchHyperbola : public SketchCurve, public ZUKI2DHyperbola
{
    ZUK_CLASS(SketchHyperbola, SketchCurve);

public:
    explicit SketchHyperbola(Curve curve) : SketchCurve(GeometryKind::Hyperbola, std::move(curve)) {}

    HRESULT GetHyperbolaData(double centre[2], double axis[2], double* a, double* b) override;
    HRESULT SetHyperbolaData(const double centre[2], const double axis[2], double a, double b) override;
};

// A conic made from conditions. It adds no interface to those of SketchCurve, so GetCurveType
// reports the general curve, and constraints that need a direction do not accept it, except that a
// line may be perpendicular to it.
class ZUK_EXPORT SketchConic : public SketchCurve
{
    ZUK_CLASS(SketchConic, SketchCurve);

public:
    explicit SketchConic(Curve curve) : SketchCurve(GeometryKind::Conic, std::move(curve)) {}
};

// Like SketchConic it offers only what every curve does: evaluation, length and end points, but no
// data of its own kind through an interface.
class ZUK_EXPORT SketchSpline : public SketchCurve
{
    ZUK_CLASS(SketchSpline, SketchCurve);

public:
    explicit SketchSpline(Curve curve) : SketchCurve(GeometryKind::Spline, std::move(curve)) {}
};

} // namespace plexor
