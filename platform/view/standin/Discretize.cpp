#include "view/standin/Discretize.h"

#include <QVDCurve2D.h>

#include <algorithm>

namespace plexor
{
namespace
{

/// Bounds the polyline at 4096 segments, whatever the sag.
constexpr int MaxDepth = 12;

/// Where a span is probed. The middle alone would miss an S bend.
constexpr int ProbeCount = 3;
constexpr double ProbeFractions[ProbeCount] = {0.21, 0.5, 0.79};

/// The sine of the angle by which a span may leave its chord, seen from an end. The sag of a far-reaching curve is so
/// wide that it alone would turn the apex of a hyperbola into a corner.
constexpr double MaxBend = 0.04;

struct Sample
{
    double parameter = 0;
    Vec2 point;
};

double DistanceToChord(Vec2 point, Vec2 start, Vec2 end)
{
    const Vec2 chord = end - start;
    const double along = Norm2(chord) > 0 ? std::clamp(Dot(point - start, chord) / Norm2(chord), 0.0, 1.0) : 0;
    return Distance(point, start + along * chord);
}

class Subdivision
{
public:
    Subdivision(QVDCurve2D& curve, double sag, std::vector<Vec2>& points) : _Curve(curve), _Sag(sag), _Points(points) {}

    bool Evaluate(Sample& sample) const
    {
        return _Curve.GetPointsFromParams(1, &sample.parameter, sample.point.data()) == S_OK && IsFinite(sample.point);
    }

    /// Appends the points after `start`, up to and with `end`.
    bool AppendSpan(const Sample& start, const Sample& end, int depth) const
    {
        Sample probes[ProbeCount];
        bool flat = true;
        for (int i = 0; i < ProbeCount; ++i)
        {
            probes[i].parameter = start.parameter + ProbeFractions[i] * (end.parameter - start.parameter);
            if (!Evaluate(probes[i]))
                return false;
            flat = flat && FollowsChord(probes[i].point, start.point, end.point);
        }
        if (flat || depth == MaxDepth)
        {
            _Points.push_back(end.point);
            return true;
        }
        const Sample& middle = probes[ProbeCount / 2];
        return AppendSpan(start, middle, depth + 1) && AppendSpan(middle, end, depth + 1);
    }

private:
    bool FollowsChord(Vec2 point, Vec2 start, Vec2 end) const
    {
        const double reach = std::min(Distance(point, start), Distance(point, end));
        return DistanceToChord(point, start, end) <= std::min(_Sag, MaxBend * reach);
    }

    QVDCurve2D& _Curve;
    double _Sag;
    std::vector<Vec2>& _Points;
};

} // namespace

HRESULT Discretize(QVDCurve2D& curve, double t0, double t1, double sag, std::vector<Vec2>& points)
{
    points.clear();
    if (!std::isfinite(t0) || !std::isfinite(t1) || !(sag > 0))
        return E_INVALIDARG;

    const Subdivision subdivision(curve, sag, points);
    Sample start{t0, {}};
    Sample end{t1, {}};
    if (!subdivision.Evaluate(start) || !subdivision.Evaluate(end))
        return E_FAIL;

    points.push_back(start.point);
    if (t0 == t1 || subdivision.AppendSpan(start, end, 0))
        return S_OK;
    points.clear();
    return E_FAIL;
}

} // namespace plexor
