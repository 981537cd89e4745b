#pragma once

#include <ZUKBaseUnknown.h>

/// A parametric curve of the sketch plane. It can be evaluated outside its range too. Arrays of points and vectors hold
/// two doubles for each of `count` entries.
class ZUK_EXPORT QVDCurve2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(QVDCurve2D, ZUKBaseUnknown);

public:
    /// The identifier of the interface that describes the curve best.
    virtual HRESULT GetCurveType(GUID& type) = 0;

    virtual HRESULT GetBoundingBox(double min[2], double max[2]) = 0;

    /// Both are the same point on a closed curve. An infinite line ends beyond the model size.
    virtual HRESULT GetEndPoints(double start[2], double end[2]) = 0;

    /// Always increasing. Arcs run counter-clockwise, with t0 in [0, 2 pi) and t1 at most a turn later.
    virtual HRESULT GetParamRange(double* t0, double* t1) = 0;

    /// The nearest feet on the whole line, circle or conic, not on the trimmed piece; on a spline they stay between its
    /// ends. A point of an arc gets a parameter inside the arc's range. `hint`, `distances` and `status` (0 for
    /// success) may be null.
    virtual HRESULT GetParamsFromPoints(int count, const double* points, const double* hint, double* distances,
                                        double* params, int* status) = 0;

    virtual HRESULT GetPointsFromParams(int count, const double* params, double* points) = 0;

    /// Derivatives are not unit vectors.
    virtual HRESULT GetFirstDerivatives(int count, const double* params, double* first) = 0;

    /// Any of the three outputs may be null.
    virtual HRESULT GetDerivatives(int count, const double* params, double* first, double* second, double* third) = 0;

    /// Negative when t1 lies before t0.
    virtual HRESULT GetLength(double t0, double t1, double* length) = 0;

    /// The period and its origin: (2 pi, 0) for circles, ellipses and their arcs, else (0, 0). The flag is always 0.
    virtual HRESULT GetPeriodicity(double data[2], int* flag) = 0;
};
