#pragma once

#include <ZUKMathVector.h>

#include <vector>

class QVDCurve2D;
class QVDLine2D;

/// Computations on curves, each within its range. A curve need not belong to a sketch. Of several intersections the one
/// nearest a given point is chosen; none is `E_FAIL`. Any output pointer may be null.
class ZUK_EXPORT ZUKI2DGeometricOperators : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DGeometricOperators, ZUKBaseUnknown);

public:
    /// The solution nearest `origin`. The line is unbounded, and `lineParam` is the signed distance from `origin` along
    /// it.
    virtual HRESULT IntersectCurveLine(QVDCurve2D* curve, const double origin[2], const double direction[2],
                                       double* curveParam, double* lineParam, double solution[2]) = 0;

    virtual HRESULT IntersectCurveCircle(QVDCurve2D* curve, const double centre[2], double radius, const double near[2],
                                         double* curveParam, double* circleParam, double solution[2]) = 0;

    /// Where the curves overlap, as a curve does with itself, the solution is the foot of `near`.
    virtual HRESULT IntersectCurveCurve(QVDCurve2D* first, QVDCurve2D* second, const double near[2], double* firstParam,
                                        double* secondParam) = 0;

    /// The curve's parameters at which the unbounded line meets it, ascending. None is a success.
    virtual HRESULT GetAllIntersections(QVDCurve2D* curve, QVDLine2D* line, std::vector<double>& curveParams) = 0;

    /// A polyline from t0 to t1 that strays from the curve by at most `sag`.
    virtual HRESULT Discretize(QVDCurve2D* curve, double t0, double t1, double sag,
                               std::vector<plexor::Vec2>& points) = 0;
};
