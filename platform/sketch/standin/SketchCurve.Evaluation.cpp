/*
 * Answers the numeric queries of the curve interface by passing them to the underlying Curve and
 * writing the results to the caller's arrays. Points and vectors travel as flat arrays of doubles,
 * two for each entry. The evaluation methods share EvaluateAll and differ in the order of
 * derivative they ask for. None of these methods changes the curve, but one that fails midway
 * leaves the entries before the failure written.
 */
#include "sketch/standin/SketchCurves.h"

using namespace plexor;

namespace
{

/// The entry of an array of points or vectors.
template <class Coordinate>
Coordinate* Entry(Coordinate* pairs, int index)
{
    // Widening the index before the product keeps a large one from overflowing int. Entry 3 starts
    // at double 6.
    return pairs + 2 * static_cast<std::ptrdiff_t>(index);
}

// Order 0 gives points, and higher orders give derivatives. A null `values` skips the loop and
// still succeeds, which lets GetDerivatives pass on arrays that its caller left out.
HRESULT EvaluateAll(const Curve& curve, int order, int count, const double* params, double* values)
{
    if (count > 0 && !params)
        return E_INVALIDARG;
    for (int i = 0; values && i < count; ++i)
    {
        const Vec2 value = curve.At(params[i], order);
        if (!IsFinite(value))
            return E_FAIL;
        Store(Entry(values, i), value);
    }
    return S_OK;
}

const IID& InterfaceOf(GeometryKind kind)
{
    switch (kind)
    {
    case GeometryKind::Line:
        return QVDLine2D::ClassId();
    case GeometryKind::Circle:
        return QVDCircle2D::ClassId();
    case GeometryKind::Ellipse:
        return QVDEllipse2D::ClassId();
    case GeometryKind::Parabola:
        return ZUKI2DParabola::ClassId();
    case GeometryKind::Hyperbola:
        return ZUKI2DHyperbola::ClassId();
    // Splines and general conics have no interface of their own, so they report the common one.
    default:
        return QVDCurve2D::ClassId();
    }
}

} // namespace

ZUK_IMPLEMENTS(SketchCurve, QVDCurve2D);

HRESULT SketchCurve::GetCurveType(GUID& type)
{
    type = InterfaceOf(GetKind());
    return S_OK;
}

HRESULT SketchCurve::GetBoundingBox(double min[2], double max[2])
{
    Store(min, _Curve.GetBox().min);
    Store(max, _Curve.GetBox().max);
    return S_OK;
}

HRESULT SketchCurve::GetEndPoints(double start[2], double end[2])
{
    Store(start, _Curve.GetStart());
    Store(end, _Curve.GetEnd());
    return S_OK;
}

HRESULT SketchCurve::GetParamRange(double* t0, double* t1)
{
    Store(t0, _Curve.GetFirstParameter());
    Store(t1, _Curve.GetLastParameter());
    return S_OK;
}

// Only `points` and `params` are required; the hint is ignored. Each distance is taken to the
// curve at the inverted parameter, in the same way as the Distance constraint measures it.
HRESULT SketchCurve::GetParamsFromPoints(int count, const double* points, const double*, double* distances,
                                         double* params, int* status)
{
    if (count > 0 && (!points || !params))
        return E_INVALIDARG;
    for (int i = 0; i < count; ++i)
    {
        const Vec2 point(Entry(points, i));
        if (!IsUsable(point))
            return E_INVALIDARG;
        params[i] = _Curve.Invert(point);
        if (distances)
            distances[i] = Distance(_Curve.At(params[i]), point);
        if (status)
            status[i] = 0;
    }
    return S_OK;
}

HRESULT SketchCurve::GetPointsFromParams(int count, const double* params, double* points)
{
    return EvaluateAll(_Curve, 0, count, params, points);
}

HRESULT SketchCurve::GetFirstDerivatives(int count, const double* params, double* first)
{
    return EvaluateAll(_Curve, 1, count, params, first);
}

HRESULT SketchCurve::GetDerivatives(int count, const double* params, double* first, double* second, double* third)
{
    int order = 0;
    for (double* derivatives : {first, second, third})
    {
        // The order goes up even when an array is null, so `third` gets third derivatives whether
        // or not the first two were asked for.
        if (const HRESULT result = EvaluateAll(_Curve, ++order, count, params, derivatives); result != S_OK)
            return result;
    }
    return S_OK;
}

HRESULT SketchCurve::GetLength(double t0, double t1, double* length)
{
    const double value = _Curve.GetLength(t0, t1);
    // On failure `length` is left untouched.
    if (!std::isfinite(value))
        return E_FAIL;
    Store(length, value);
    return S_OK;
}

HRESULT SketchCurve::GetPeriodicity(double data[2], int* flag)
{
    Store(data, Vec2(_Curve.IsPeriodic() ? ZUK2PI : 0, 0));
    Store(flag, 0);
    return S_OK;
}
