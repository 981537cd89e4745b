#pragma once

#include "sketch/standin/SketchGeometry.h"

#include <ZUKI2DPoint.h>

namespace plexor
{

class SketchCurve;

/// A point of a sketch: free, or bound to curves as their end or centre.
class ZUK_EXPORT SketchPoint : public SketchGeometry, public ZUKI2DPoint
{
    ZUK_CLASS(SketchPoint, SketchGeometry);

public:
    explicit SketchPoint(Vec2 position) : SketchGeometry(GeometryKind::Point), _Position(position) {}

    Vec2 GetPosition() const { return _Position; }

    /// The bound curves follow: one centred here slides, and one that ends here is stretched about its other end.
    /// False, and no change, for an unusable position, or when that would collapse a curve or shift the origin.
    bool MoveTo(Vec2 position);

    /// The curves bound to the point, each once.
    const std::vector<SketchCurve*>& GetCurves() const { return _Curves; }

    Box GetBox() const override { return {_Position, _Position}; }
    double GetDistance(Vec2 position) const override;

    HRESULT GetCoord(double point[2]) override;
    HRESULT GetCoordinates(double point[2]) override;
    HRESULT SetCoordinates(const double point[2]) override;

private:
    friend class Rearrangement;
    friend class SketchCurve;

    void Assign(Vec2 position);

    Vec2 _Position;
    std::vector<SketchCurve*> _Curves;
};

} // namespace plexor
