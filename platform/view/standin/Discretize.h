#pragma once

#include <ZUKMathVector.h>

#include <vector>

class QVDCurve2D;

namespace plexor
{

/// Fills `points` with a polyline from t0 to t1 that strays from the curve by at most `sag`. The parameters may lie
/// outside the curve's limits. A straight piece gives two points, an empty range one.
ZUK_EXPORT HRESULT Discretize(QVDCurve2D& curve, double t0, double t1, double sag, std::vector<Vec2>& points);

} // namespace plexor
