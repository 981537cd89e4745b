#pragma once

#include <ZUKMathVector.h>

class QVDCurve2D;

/// Stateless geometry of the sketch plane, on plain arrays, within `ZUKSktGeometricTolerances`.
///
/// - A line is a point `origin` and a *unit* direction `dir`; a parameter is a signed distance along it. Limits are
///   (minimum, maximum) parameters; null, or a bound as far out as `GetInfinite`, is open.
/// - An ellipse is a centre, an angle and two radii, of which the *second* lies along the angle.
/// - A hyperbola is given alike, but its *first* radius lies along the angle; only the branch on that side counts.
/// - A parabola is its apex and its focus.
/// - Angles are radians, counter-clockwise.
///
/// A missing required argument is an assertion, answered with `E_UNEXPECTED` or 0.0. Unless said otherwise, outputs
/// hold an answer only after `S_OK`.
class ZUK_EXPORT ZUKSktGeometricToolbox
{
public:
    // Points, vectors and angles

    /// From u to v, in [0, 2 pi]; 0 when either is zero.
    static double AngleVectVect(const double u[2], const double v[2]);
    /// `S_OK` when aligned, as two coincident points are with any third; else `S_FALSE`.
    static HRESULT ArePointsAligned(const double p0[2], const double p1[2], const double p2[2]);
    /// Rounds *up* to a multiple of pi/n below 2 pi; the largest double when there is none.
    static double GetCanonicAngle(double angle, unsigned int n);
    /// Around the centre, or the origin when that is null. Refuses an angle of exactly 0 with `E_INVALIDARG`.
    static HRESULT RotateCoords(const double point[2], double angle, const double* centre, double out[2]);
    /// Answers the norm that the vector had, which must not be 0.
    static double Normalize(double v[2]);
    static double ComputeNorm(const double v[2]);
    static double ComputeNorm2(const double v[2]);
    static double Distance2(const double p[2], const double q[2]) { return Norm2(plexor::Vec2(p) - plexor::Vec2(q)); }

    // Lines

    static double DistancePtLn(const double point[2], const double origin[2], const double dir[2]);
    static void ProjectPtOnLn(const double origin[2], const double dir[2], const double point[2], double out[2])
    {
        const plexor::Vec2 o(origin);
        const plexor::Vec2 d(dir);
        plexor::Store(out, o + Dot(plexor::Vec2(point) - o, d) * d);
    }
    /// `S_FALSE` when the foot lies outside the limits; `out` (optional) then gets the nearer end.
    static HRESULT ProjectPtOnLimLn(const double origin[2], const double dir[2], const double lim[2],
                                    const double point[2], double* out);
    /// `nb` is 1 for a crossing, 2 for the same line (`S_OK`, `out` unwritten), 0 for parallels (`S_FALSE`).
    static HRESULT IntersectLnLn(const double origin1[2], const double dir1[2], const double origin2[2],
                                 const double dir2[2], int& nb, double out[2]);
    /// A crossing is tested against `lim1`, or without one against `lim2`; outside, `S_FALSE` and `nb` unwritten.
    /// Two pieces of one line that touch end to end give that point.
    static HRESULT InterLnLnWithLim(const double origin1[2], const double dir1[2], const double* lim1,
                                    const double origin2[2], const double dir2[2], const double* lim2, int& nb,
                                    double out[2]);

    // Circles by constraints. `S_FALSE`: degenerate input. `E_FAIL`: no such circle, or a radius out of bounds.
    // Of two solutions, the one that passes nearer `pick` is given.

    /// Tangent to `tangent` at p, through q.
    static HRESULT CircleFrom2PtsAndTgt(const double p[2], const double tangent[2], const double q[2], double centre[2],
                                        double& radius);
    /// Through a and b, tangent to the line.
    static HRESULT CircleFromLnAnd2Pts(const double origin[2], const double dir[2], const double a[2],
                                       const double b[2], const double pick[2], double centre[2], double& radius);
    /// Through a and b, tangent to the other circle. `S_FALSE` when b lies on that.
    static HRESULT CircleTgtToCirAnd2Pts(const double otherCentre[2], double otherRadius, const double a[2],
                                         const double b[2], const double pick[2], double centre[2], double& radius);
    /// Tangent to `tangent` at p, and to the other circle.
    static HRESULT CircleTgtToCirAndFromPtAndTgt(const double otherCentre[2], double otherRadius, const double p[2],
                                                 const double tangent[2], const double pick[2], double centre[2],
                                                 double& radius);
    /// Tangent to `tangent` at p, and to the line; with p on the line, through `pick` instead.
    static HRESULT CircleTgtToLnAndFromPtAndTgt(const double origin[2], const double dir[2], const double p[2],
                                                const double tangent[2], const double pick[2], double centre[2],
                                                double& radius);
    /// Both centres, the first to the right of p1 -> p2. A radius of exactly half the distance fails.
    static HRESULT CircleFromTwoPtsAndRadius(const double p1[2], const double p2[2], double radius, double centre1[2],
                                             double centre2[2]);
    /// Both outputs are optional. `S_FALSE` for aligned points, or when the radius is asked for and out of bounds.
    static HRESULT ThreePtsCircle(const double p1[2], const double p2[2], const double p3[2], double* centre,
                                  double* radius);

    // Intersections: `nb` points, one after the other in `out`; none is `S_FALSE`.

    /// A line that misses or cuts by less than the resolution *times the radius* touches, at the centre's foot.
    static HRESULT IntersectLnCir(const double origin[2], const double dir[2], const double centre[2], double radius,
                                  int& nb, double out[4]);
    /// The circle's limits are not supported: ignored beside the line's, `E_NOTIMPL` alone.
    static HRESULT InterLnCirWithLim(const double origin[2], const double dir[2], const double* limLn,
                                     const double centre[2], double radius, const double* limCir, int& nb,
                                     double out[4]);
    /// `nb` is 3, and `out` unwritten, for the same circle twice.
    static HRESULT IntersectCirCir(const double centre1[2], double radius1, const double centre2[2], double radius2,
                                   int& nb, double out[4]);
    static HRESULT IntersectLnEll(const double origin[2], const double dir[2], const double centre[2], double angle,
                                  double r1, double r2, int& nb, double out[4]);
    static HRESULT IntersectLnHyp(const double origin[2], const double dir[2], const double centre[2], double angle,
                                  double r1, double r2, int& nb, double out[4]);
    /// `E_FAIL` when the focus is on the apex.
    static HRESULT IntersectLnPar(const double origin[2], const double dir[2], const double apex[2],
                                  const double focus[2], int& nb, double out[4]);

    // How far a line is from the nearest tangent that is parallel to it; `ZUKMathInfinite` when there is none.

    static double DistanceLnEll(const double origin[2], const double dir[2], const double centre[2], double angle,
                                double r1, double r2);
    static double DistanceLnHyp(const double origin[2], const double dir[2], const double centre[2], double angle,
                                double r1, double r2);
    static double DistanceLnPar(const double origin[2], const double dir[2], const double apex[2],
                                const double focus[2]);

    // Nearest points. `S_FALSE` when there is none to give, as from the centre of a circle.

    static HRESULT ProjectPtOnCir(const double centre[2], double radius, const double point[2], double out[2]);
    static HRESULT ProjectPtOnEll(const double centre[2], double angle, double r1, double r2, const double point[2],
                                  double out[2]);
    static HRESULT ProjectPtOnHyp(const double centre[2], double angle, double r1, double r2, const double point[2],
                                  double out[2]);
    static HRESULT ProjectPtOnPar(const double apex[2], const double focus[2], const double point[2], double out[2]);

    // Model curves of any kind

    /// On the curve's whole support, where it has one.
    static HRESULT ProjectPoint(QVDCurve2D* curve, const ZUKMathPoint2D& point, ZUKMathPoint2D& out);
    /// `S_OK` on the curve, `S_FALSE` on its support but outside its range, `E_FAIL` off both.
    static HRESULT IsPointOnCurve(QVDCurve2D* curve, const ZUKMathPoint2D& point);
    static HRESULT GetCurveEndPoints(IUnknown* curve, double start[2], double end[2]);
    /// For a curve that connects two others at those end points: an orientation is -1 when the connecting curve
    /// and the other one leave their common point on the same side, else 1.
    static HRESULT EvalOrientConnect(ZUKBaseUnknown* point1, ZUKBaseUnknown* curve1, ZUKBaseUnknown* point2,
                                     ZUKBaseUnknown* curve2, ZUKBaseUnknown* connect, int& orient1, int& orient2);

    // Contacts with model curves, searched for along the curve from the foot of `near`.

    /// The tangent through p; `S_FALSE` when there is none. Each output is optional: the derivative at the contact
    /// (not normalised), two doubles for its parameter and its distance from p, and the contact. `reserved` is null.
    static HRESULT ComputeTgtToCrvThruPt(IUnknown* curve, const double p[2], const double* reserved, const double* near,
                                         double* tangent, double* param, double* point);
    /// `S_FALSE` when `near` is p, `E_UNEXPECTED` when there is no such circle.
    static HRESULT CircleFromRadiusPointAndTgtCurve(IUnknown* curve, double radius, const double p[2],
                                                    const double near[2], double centre[2], double tangentPoint[2]);
    /// `S_FALSE` when two of the points coincide, `E_UNEXPECTED` when there is no such circle.
    static HRESULT CircleFromTgtCurveAnd2Pts(IUnknown* curve, const double p1[2], const double p2[2],
                                             const double near[2], double centre[2], double& radius);
};
