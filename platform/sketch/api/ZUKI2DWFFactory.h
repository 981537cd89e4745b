#pragma once

#include <ZUKI2DCurve.h>

/// Creates the points and curves of a sketch, which owns them. Degenerate or non-finite data give null. New curves have
/// no point elements. Arcs run counter-clockwise whichever call made them.
class ZUK_EXPORT ZUKI2DWFFactory : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DWFFactory, ZUKBaseUnknown);

public:
    virtual ZUKI2DPoint_var CreatePoint(const double position[2]) = 0;

    virtual ZUKI2DCurve_var CreateLine(const double start[2], const double end[2]) = 0;
    virtual ZUKI2DCurve_var CreateLineWithRange(const double origin[2], const double direction[2], double t0,
                                                double t1) = 0;

    virtual ZUKI2DCurve_var CreateCircle(const double centre[2], double radius) = 0;
    virtual ZUKI2DCurve_var CreateArc(const double centre[2], double radius, double startAngle, double endAngle) = 0;

    /// With `arc`, only the piece between the first and the third point that holds the second.
    virtual ZUKI2DCurve_var CreateCircleThroughPoints(const double first[2], const double second[2],
                                                      const double third[2], bool arc) = 0;

    /// With `arc`, only the piece that leaves `start` along `tangent` and stops at `end`.
    virtual ZUKI2DCurve_var CreateTangentCircle(const double start[2], const double tangent[2], const double end[2],
                                                bool arc) = 0;

    /// Only the direction of the axis counts, here and for the parabola and the hyperbola.
    virtual ZUKI2DCurve_var CreateEllipse(const double centre[2], const double axis[2], double majorRadius,
                                          double minorRadius) = 0;

    /// `p` is four focal distances.
    virtual ZUKI2DCurve_var CreateParabola(const double apex[2], const double axis[2], double p) = 0;

    virtual ZUKI2DCurve_var CreateHyperbola(const double centre[2], const double axis[2], double a, double b, double t0,
                                            double t1) = 0;

    /// The conic arc between two ends that holds the passing points. Absent conditions are null. It takes the ends, the
    /// tangents (unoriented, of any length), then passing points in order until it has five conditions, and ignores the
    /// rest. The excentricity counts only with two tangents and no passing point; it is the square of the middle
    /// weight, so 1 gives a parabola. Null for too few conditions, a degenerate conic, points on both of its arcs, or
    /// an arc through infinity.
    virtual ZUKI2DCurve_var CreateConic(const double* excentricity, const double* start, const double* end,
                                        const double* p3, const double* p4, const double* p5,
                                        const double* startTangent, const double* endTangent) = 0;

    /// `count` points (2 or more) spread from end to end of the arc that `CreateConic` would make; `E_FAIL` where it
    /// would make none.
    virtual HRESULT ComputeConicPoints(int count, const double* excentricity, const double* start, const double* end,
                                       const double* p3, const double* p4, const double* p5, const double* startTangent,
                                       const double* endTangent, double* points) = 0;
};
