#pragma once

#include "sketch/standin/SketchPoint.h"

#include <ZUKI2DCurve.h>

namespace plexor
{

/// What a point element can be to a curve. Only circles and ellipses have a centre point.
enum class PointRole
{
    Start,
    End,
    Centre
};

inline constexpr std::array PointRoles = {PointRole::Start, PointRole::End, PointRole::Centre};

/// Where a point in that role belongs. The curve must have such a place.
Vec2 PlaceOn(const Curve& curve, PointRole role);

/// A curve of a sketch: a Curve, and the points bound to it. SketchCurves.h has one class for each kind.
class ZUK_EXPORT SketchCurve : public SketchGeometry, public ZUKI2DCurve
{
    ZUK_CLASS(SketchCurve, SketchGeometry);

public:
    ~SketchCurve() override;

    /// The geometry: for instance `GetCurve().As<CircleSupport>().radius`.
    const Curve& GetCurve() const { return _Curve; }

    /// Gives the curve other geometry of the same kind, and takes its bound points along. False, and no change, without
    /// geometry, for an axis, and when one of those points cannot move.
    bool Reshape(std::optional<Curve> curve);

    /// Where a point in that role belongs; nothing when the curve takes no such point.
    std::optional<Vec2> GetPlace(PointRole role) const;

    /// The bound point, or null.
    SketchPoint* GetPoint(PointRole role) const { return _Points[static_cast<size_t>(role)].Get(); }

    /// The bound point, made in its place when there is none.
    SketchPoint* MakePoint(PointRole role);

    /// Nothing moves. A replaced point that nothing else uses leaves the sketch. False for a point of another sketch,
    /// or a role that the curve lacks.
    bool Bind(PointRole role, SketchPoint* point);

    Box GetBox() const override { return _Curve.GetBox(); }
    double GetDistance(Vec2 position) const override { return _Curve.GetDistance(position); }

    HRESULT GetCurveType(GUID& type) override;
    HRESULT GetBoundingBox(double min[2], double max[2]) override;
    HRESULT GetEndPoints(double start[2], double end[2]) override;
    HRESULT GetParamRange(double* t0, double* t1) override;
    HRESULT GetParamsFromPoints(int count, const double* points, const double* hint, double* distances, double* params,
                                int* status) override;
    HRESULT GetPointsFromParams(int count, const double* params, double* points) override;
    HRESULT GetFirstDerivatives(int count, const double* params, double* first) override;
    HRESULT GetDerivatives(int count, const double* params, double* first, double* second, double* third) override;
    HRESULT GetLength(double t0, double t1, double* length) override;
    HRESULT GetPeriodicity(double data[2], int* flag) override;

    ZUKI2DPoint_var GetStartPoint() override;
    ZUKI2DPoint_var GetEndPoint() override;
    ZUKI2DPoint_var MakeStartPoint() override;
    ZUKI2DPoint_var MakeEndPoint() override;
    ZUKI2DPoint_var CreateStartPoint(const double position[2]) override;
    ZUKI2DPoint_var CreateEndPoint(const double position[2]) override;
    HRESULT SetStartPoint(ZUKBaseUnknown* point, int options = 0) override;
    HRESULT SetEndPoint(ZUKBaseUnknown* point, int options = 0) override;
    HRESULT GetPieceLimits(int index, int* count, double limits[2]) override;

protected:
    SketchCurve(GeometryKind kind, Curve curve) : SketchGeometry(kind), _Curve(std::move(curve)) {}

    HRESULT BindObject(PointRole role, ZUKBaseUnknown* point);
    HRESULT ChangeSupport(Curve::Support support);

private:
    friend class Rearrangement;
    friend class Sketch;

    void Assign(Curve curve);
    void Link(PointRole role, SketchPoint* point);
    void Unlink(const SketchPoint* only); ///< null: all of them
    SketchPoint* MoveEnd(PointRole role, const double position[2]);

    Curve _Curve;
    std::array<ZUKHandle<SketchPoint>, 3> _Points;
};

} // namespace plexor
