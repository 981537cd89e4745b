/// Reading the geometry of a sketch element.
#pragma once

#include "geometry/CurveEvaluation.h"
#include "geometry/Planar.h"
#include "geometry/ZUKSktRecordReplayLevel.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDEllipse2D.h>
#include <QVDLine2D.h>
#include <QVDPoint2D.h>

namespace plexor
{

/// A value, or the result code that says why there is none.
template <class T>
struct Reading
{
    T value{};
    HRESULT result = E_NOINTERFACE;

    explicit operator bool() const { return result == S_OK; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
    /// As opposed to an element of the right kind that could not be read.
    bool IsOfAnotherKind() const { return result == E_NOINTERFACE; }
};

struct CurveEnds
{
    Vec2 start;
    Vec2 end;

    Vec2 Middle() const { return Midpoint(start, end); }
    /// The start wins a tie.
    Vec2 NearerTo(Vec2 point) const { return Distance2(point, end) < Distance2(point, start) ? end : start; }
};

inline Reading<Vec2> ReadPoint(IUnknown* element)
{
    Reading<Vec2> reading;
    if (const auto point = ZUKQuery<QVDPoint2D>(element))
        reading.result = point->GetCoord(reading.value.data());
    return reading;
}

inline Reading<Line2> ReadLine(IUnknown* element)
{
    Reading<Line2> reading;
    if (const auto line = ZUKQuery<QVDLine2D>(element))
        reading.result = line->GetLineData(reading.value.origin.data(), reading.value.dir.data());
    return reading;
}

inline Reading<Circle2> ReadCircle(IUnknown* element)
{
    Reading<Circle2> reading;
    if (const auto circle = ZUKQuery<QVDCircle2D>(element))
        reading.result = circle->GetCircleData(reading.value.centre.data(), &reading.value.radius);
    return reading;
}

inline Reading<CurveEnds> ReadEnds(IUnknown* element)
{
    Reading<CurveEnds> reading;
    if (const auto curve = ZUKQuery<QVDCurve2D>(element))
        reading.result = curve->GetEndPoints(reading.value.start.data(), reading.value.end.data());
    return reading;
}

/// A point, or the centre of a circle or an ellipse.
inline Reading<Vec2> ReadPointOrCentre(IUnknown* element)
{
    Reading<Vec2> reading = ReadPoint(element);
    if (!reading.IsOfAnotherKind())
        return reading;
    if (const auto circle = ZUKQuery<QVDCircle2D>(element))
        reading.result = circle->GetCircleData(reading.value.data(), nullptr);
    else if (const auto ellipse = ZUKQuery<QVDEllipse2D>(element))
        reading.result = ellipse->GetEllipseData(reading.value.data(), nullptr, nullptr);
    return reading;
}

/// Where a point of a model circle lies along it, beside how far the arc goes; both are angles from the arc's start,
/// counter-clockwise, and a whole circle goes 2 pi.
struct ArcPosition
{
    double angle = 0;
    double span = 0;
};

/// None when the circle cannot say where it starts.
inline std::optional<ArcPosition> PositionOnArc(IUnknown* element, const Circle2& circle, Vec2 point)
{
    const auto curve = ZUKQuery<QVDCurve2D>(element);
    const auto range = curve ? RangeOf(*curve) : std::nullopt;
    const auto start = range ? PointAt(*curve, range->start) : std::nullopt;
    if (!start)
        return std::nullopt;
    return ArcPosition{AngleBetween(*start - circle.centre, point - circle.centre), range->end - range->start};
}

inline std::optional<Vec2> FootOn(const Circle2& circle, Vec2 point)
{
    Vec2 foot;
    const HRESULT result = Geometry::ProjectPtOnCir(circle.centre.data(), circle.radius, point.data(), foot.data());
    return result == S_OK ? std::optional(foot) : std::nullopt;
}

inline std::optional<Vec2> FootOn(QVDCurve2D& curve, Vec2 point)
{
    Vec2 foot;
    return Geometry::ProjectPoint(&curve, point, foot) == S_OK ? std::optional(foot) : std::nullopt;
}

/// Whether a segment offers the normal at its middle, beside those at its ends. Old records replay without it.
inline bool OffersMiddleNormal()
{
    return ZUKSktRecordReplayLevel("ZUK_SKT_CREATE_CST_AT_DRAG", 1) != 0;
}

} // namespace plexor
