/*
 * Turns 2D curves and points into display representations and updates them and their bounds. A
 * curve is sampled with a tolerance from ComputeSAGFor2DRepWithScale; the 2D path makes one line
 * of it, while the 3D path places the samples on the sketch plane, piece by piece where the curve
 * is cut, and gives unbounded lines a primitive of their own. The functions that create a
 * representation start from an empty one, run the matching update and pass ownership to the
 * caller. Bounds are set by separate calls, once the representation has been filled.
 */
#include <ZUKSktGraphicRepToolbox.h>

#include "Assertions.h"
#include "display/ZUKSktInfiniteLineGP.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKDisplayAccuracy.h>
#include <ZUKI2DCurve.h>
#include <ZUKI2DGeometricOperators.h>
#include <ZUKI2DLine.h>
#include <ZUKIModelEvents.h>
#include <ZUKModelNotifications.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSktLocalizationToolbox.h>

#include <algorithm>

using namespace plexor;

namespace
{

using Scales = ZUKSktExtremeScaleServices;
using Primitive = ZUKPrimitiveList::Primitive;

struct Box
{
    Vec2 low;
    Vec2 high;
};

/// The size of a curve is half the diagonal of its box.
class ZUKSktCurveBoxRadius : public ZUKSktGraphicRepToolboxRadius
{
public:
    explicit ZUKSktCurveBoxRadius(QVDCurve2D& curve) : _Curve(curve) {}

    // A curve without a box gives 0 and leaves size untouched. A box from (0, 0) to (6, 8) has a
    // diagonal of 10 and so a size of 5.
    int GetSize(double& size) override
    {
        Box box;
        if (FAILED(_Curve.GetBoundingBox(box.low.data(), box.high.data())))
            return 0;
        size = Distance(box.low, box.high) / 2;
        return 1;
    }

private:
    QVDCurve2D& _Curve;
};

bool IsWithin(Vec2 point, double limit)
{
    // The comparison is strict: a coordinate equal to the limit counts as outside, and so does one
    // that is not a number.
    return std::abs(point.x()) < limit && std::abs(point.y()) < limit;
}

bool IsWithin(Vec3 point, double limit)
{
    return IsWithin(Vec2(point.data()), limit) && std::abs(point.z()) < limit;
}

bool IsWithin(const Box& box, double limit)
{
    return IsWithin(box.low, limit) && IsWithin(box.high, limit);
}

std::optional<ParamRange> ChooseRange(QVDCurve2D& curve, const double* range)
{
    return range ? ParamRange{range[0], range[1]} : RangeOf(curve);
}

std::optional<ZUKMathPlane> FindPlane(IUnknown* geometry)
{
    Vec3 origin;
    Vec3 first;
    Vec3 second;
    if (FAILED(ZUKSktLocalizationToolbox::GetPlaneData(geometry, origin.data(), first.data(), second.data())))
        return std::nullopt;
    return ZUKMathPlane(origin, first, second);
}

ZUKAnswer<ZUKI2DGeometricOperators> ChooseOperators(QVDCurve2D& curve, ZUKI2DGeometricOperators* operators)
{
    // Operators from the caller take precedence; otherwise they are asked of the sketch, and the
    // result code travels along so that a caller can tell a failure from a missing handle.
    if (operators)
        return {operators, S_OK};
    return ZUKAsk<ZUKI2DGeometricOperators>(ZUKSketchDataToolbox::GetSketchOnGeometry, &curve);
}

std::optional<std::vector<Vec2>> Discretize(QVDCurve2D& curve, ZUKI2DGeometricOperators& operators, ParamRange range)
{
    ZUKSktCurveBoxRadius radius(curve);
    const double sag =
        ZUKSktGraphicRepToolbox::ComputeSAGFor2DRepWithScale(radius, Scales::GetOrlScaleFromElement(&operators));
    std::vector<Vec2> points;
    if (FAILED(operators.Discretize(&curve, range.start, range.end, sag, points)))
        return std::nullopt;
    return points;
}

/// The ranges of a curve that is cut into pieces, of which there may be none. No value for a whole curve.
std::optional<std::vector<ParamRange>> FindPieces(QVDCurve2D& curve)
{
    const auto element = ZUKQuery<ZUKI2DCurve>(&curve);
    int count = 0;
    double limits[2] = {};
    // Index 0 asks for the number of pieces, and the pieces themselves count from 1. A result
    // other than S_OK means a whole curve, while S_OK with a count of 0 gives an empty list.
    if (!element || element->GetPieceLimits(0, &count, limits) != S_OK)
        return std::nullopt;

    std::vector<ParamRange> pieces;
    for (int index = 1, ignored = 0; index <= count; ++index)
    {
        // One unreadable piece discards those gathered so far, and the caller then treats the
        // curve as a whole.
        if (FAILED(element->GetPieceLimits(index, &ignored, limits)))
            return std::nullopt;
        pieces.push_back({limits[0], limits[1]});
    }
    return pieces;
}

/// Null for fewer than two points.
Primitive MakePolyline(const std::vector<Vec2>& points, const ZUKMathPlane& plane)
{
    if (points.size() < 2)
        return nullptr;
    std::vector<Vec3f> placed(points.size());
    std::transform(points.begin(), points.end(), placed.begin(), [&](Vec2 uv) { return Vec3f(plane.EvalPoint(uv)); });
    return ZUKNewGraphic<ZUK3DLineGP>(std::move(placed));
}

/// Null unless the curve is a line.
Primitive MakeInfiniteLine(QVDCurve2D& curve, ParamRange range, const ZUKMathPlane& plane)
{
    const auto element = ZUKQuery<ZUKI2DLine>(&curve);
    Line2 line;
    if (!element || element->GetLineData(line.origin.data(), line.dir.data()) != S_OK)
        return nullptr;
    // A direction has no position, so the plane's origin is left out and only its axes are
    // combined. With the axes (0, 1, 0) and (0, 0, 1), the direction (0.6, 0.8) becomes (0, 0.6,
    // 0.8).
    const Vec3 direction = line.dir.x() * plane.GetFirstDirection() + line.dir.y() * plane.GetSecondDirection();
    return ZUKNewGraphic<ZUKSktInfiniteLineGP>(plane.EvalPoint(line.origin), direction, range.start, range.end);
}

/// One primitive for each piece of the curve, null where none could be made. No value when the curve cannot be read.
std::optional<std::vector<Primitive>> Make3DPrimitives(QVDCurve2D& curve, ZUKI2DGeometricOperators& operators,
                                                       const double* givenRange)
{
    const std::optional<ParamRange> range = ChooseRange(curve, givenRange);
    const std::optional<ZUKMathPlane> plane = FindPlane(&curve);
    Box box;
    if (!range || !plane || FAILED(curve.GetBoundingBox(box.low.data(), box.high.data())))
        return std::nullopt;

    std::vector<Primitive> primitives;
    // A range given by the caller overrides the pieces. An empty list of pieces is still a value
    // and ends here with no primitives.
    if (const auto pieces = givenRange ? std::nullopt : FindPieces(curve))
    {
        for (const ParamRange& piece : *pieces)
        {
            const auto points = Discretize(curve, operators, piece);
            primitives.push_back(points ? MakePolyline(*points, *plane) : nullptr);
        }
        return primitives;
    }

    const double infinite = Tolerances::GetInfiniteWithScale(Scales::GetOrlScaleFromElement(&operators));
    // Only a curve whose box reaches the infinite limit is tried as a line; one that is not a line
    // falls through to sampling, as do curves within the limit.
    if (Primitive line = IsWithin(box, infinite) ? nullptr : MakeInfiniteLine(curve, *range, *plane))
        primitives.push_back(std::move(line));
    else if (const auto points = Discretize(curve, operators, *range))
        primitives.push_back(MakePolyline(*points, *plane));
    else
        return std::nullopt;
    return primitives;
}

void ReplacePrimitives(ZUKPrimitiveList& rep, std::vector<Primitive> primitives,
                       const ZUKGraphicAttributeSet* attributes)
{
    // The attributes for added primitives are copied before the loop changes the list: those
    // given, else those of the first primitive, else the defaults.
    ZUKGraphicAttributeSet forAdded;
    if (attributes)
        forAdded = *attributes;
    else if (rep.GetGPSize() > 0)
        forAdded = rep.GetAttribut(0);

    int count = 0;
    for (Primitive& primitive : primitives)
    {
        // Existing places are reused first. With three primitives present and two new ones, places
        // 0 and 1 are modified and place 2 is removed; with one present and three new, the first
        // is modified and two are added.
        if (count < rep.GetGPSize())
            rep.Modify(count, std::move(primitive), attributes);
        else
            rep.AddGP(std::move(primitive), forAdded);
        ++count;
    }
    while (rep.GetGPSize() > count)
        rep.RemoveGP(rep.GetGPSize() - 1);
}

/// S_OK with the curve's box; S_FALSE when the ends of the range are not within `infinite`, or there is no box.
HRESULT GetFiniteBox(QVDCurve2D* curve, const double* givenRange, double infinite, Box& box)
{
    const std::optional<ParamRange> range = curve ? ChooseRange(*curve, givenRange) : std::nullopt;
    if (!range)
        return E_FAIL;
    const std::optional<Vec2> start = PointAt(*curve, range->start);
    const std::optional<Vec2> end = PointAt(*curve, range->end);
    if (!start || !end)
        return E_FAIL;
    // A range that runs beyond the limit is settled here, without asking for a box.
    if (!IsWithin(*start, infinite) || !IsWithin(*end, infinite))
        return S_FALSE;
    return curve->GetBoundingBox(box.low.data(), box.high.data());
}

void Announce(const ZUKModelEntityNotification& notification)
{
    if (const auto events = ZUKQuery<ZUKIModelEvents>(notification.GetObjectW()))
        events->Dispatch(notification);
}

} // namespace

void ZUKSktGraphicRepToolbox::BeginTransaction(ZUKBaseUnknown& object)
{
    Announce(ZUKBeginTransactionOn(&object));
}

void ZUKSktGraphicRepToolbox::EndTransaction(ZUKBaseUnknown& object)
{
    Announce(ZUKEndTransactionOn(&object));
}

double ZUKSktGraphicRepToolbox::ComputeSAGFor2DRep(ZUKSktGraphicRepToolboxRadius& radius)
{
    return ComputeSAGFor2DRepWithScale(radius, Scales::GetCurrentOrlScale());
}

double ZUKSktGraphicRepToolbox::ComputeSAGFor2DRepWithScale(ZUKSktGraphicRepToolboxRadius& radius, ZUKOrlScale scale)
{
    const double resolution = Tolerances::GetResolutionWithScale(scale);
    // In fixed mode the size of the curve plays no part, so radius is not asked.
    if (ZUKGet2DAccuracyMode() == ZUK2DAccuracyMode::Fixed)
        return std::max(resolution, ZUKGet2DFixedAccuracy() * Scales::GetScaleFactorFromScale(scale));

    double size = 0;
    if (radius.GetSize(size) == 0)
        size = Tolerances::GetModelSizeWithScale(scale);
    // The accuracy is a percentage of the size: 0.5 with a size of 200 gives 1. The resolution is
    // the lower bound, so a tiny or zero size does not drive the tolerance below it.
    return std::max(resolution, ZUKGet2DProportionnalAccuracy() * size / 100);
}

ZUK2DLineGP* ZUKSktGraphicRepToolbox::Create2DLineGPForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                                             const double* range)
{
    if (!curve)
    {
        AssertOnPointer();
        return nullptr;
    }
    const auto chosen = ChooseOperators(*curve, operators);
    if (!chosen)
    {
        FAILED(chosen.result) ? AssertOnBool() : AssertOnHandle();
        return nullptr;
    }

    const std::optional<ParamRange> limits = ChooseRange(*curve, range);
    const auto points = limits ? Discretize(*curve, *chosen, *limits) : std::nullopt;
    if (!points)
        return nullptr;
    return ZUKNewGraphic<ZUK2DLineGP>(std::vector<Vec2f>(points->begin(), points->end())).release();
}

int ZUKSktGraphicRepToolbox::Update2DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                                 ZUK2DCustomRep& rep, const double* range,
                                                 const ZUKGraphicAttributeSet* attributes)
{
    // The line is made before rep is touched, so a failure leaves the old picture in place. Only
    // the primitive at index 0 is replaced; further ones stay.
    Primitive line(Create2DLineGPForCurve(curve, operators, range));
    if (!line)
        return 0;
    if (rep.GetGPSize() > 0)
        rep.Modify(0, std::move(line), attributes);
    else
        rep.AddGP(std::move(line), attributes ? *attributes : ZUKGraphicAttributeSet());
    return 1;
}

ZUK2DCustomRep* ZUKSktGraphicRepToolbox::Create2DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                                             const double* range,
                                                             const ZUKGraphicAttributeSet* attributes)
{
    auto rep = ZUKNewGraphic<ZUK2DCustomRep>();
    // The curve is tested here first, so that null gives null without the assertion in
    // Create2DLineGPForCurve. After a failure rep still owns the new object and frees it.
    return curve && Update2DRepForCurve(curve, operators, *rep, range, attributes) == 1 ? rep.release() : nullptr;
}

int ZUKSktGraphicRepToolbox::Update3DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators, ZUK3DRep& rep,
                                                 const double* range, const ZUKGraphicAttributeSet* attributes)
{
    auto* const custom = ZUKSysDynamicCast<ZUK3DCustomRep>(&rep);
    if (!curve || !custom)
        return 0;
    const auto chosen = ChooseOperators(*curve, operators);
    auto primitives = chosen ? Make3DPrimitives(*curve, *chosen, range) : std::nullopt;
    if (!primitives)
        return 0;

    // One missing piece voids the whole curve: the cleared list makes ReplacePrimitives remove
    // everything, so that no partial curve is shown, and the result is still 1.
    if (std::find(primitives->begin(), primitives->end(), nullptr) != primitives->end())
    {
        AssertFailed("couldn't create new gp for curve (infinite curve ?)");
        primitives->clear();
    }
    ReplacePrimitives(*custom, std::move(*primitives), attributes);
    return 1;
}

ZUK3DRep* ZUKSktGraphicRepToolbox::Create3DRepForCurve(QVDCurve2D* curve, ZUKI2DGeometricOperators* operators,
                                                       const double* range, const ZUKGraphicAttributeSet* attributes)
{
    auto rep = ZUKNewGraphic<ZUK3DCustomRep>();
    return Update3DRepForCurve(curve, operators, *rep, range, attributes) == 1 ? rep.release() : nullptr;
}

int ZUKSktGraphicRepToolbox::UpdatePointRep(const ZUKI2DPoint_var& point, ZUKRep& rep)
{
    if (!point)
    {
        AssertOnHandle();
        return 0;
    }
    const std::optional<ZUKMathPlane> plane = FindPlane(point);
    auto* const marker = ZUKSysDynamicCast<ZUK3DPointRep>(&rep);
    Vec2 position;
    if (!plane || !marker || FAILED(point->GetCoordinates(position.data())))
        return 0;
    marker->Modify(Vec3f(plane->EvalPoint(position)));
    return 1;
}

ZUKRep* ZUKSktGraphicRepToolbox::CreatePointRep(const ZUKI2DPoint_var& point, ZUKSymbolType symbol)
{
    auto rep = ZUKNewGraphic<ZUK3DPointRep>();
    // Unlike the creators for curves, this returns a representation even when UpdatePointRep gives
    // 0; the marker then keeps the position it was constructed with.
    UpdatePointRep(point, *rep);
    rep->SetSymbol(symbol);
    return rep.release();
}

int ZUKSktGraphicRepToolbox::UpdateCurve2DBE(ZUK2DCustomRep& rep, QVDCurve2D* curve, const double* range,
                                             double infinite)
{
    if (rep.GetGPSize() == 0)
    {
        rep.ResetBoundingElement();
        return FiniteBounds;
    }

    Box box;
    const HRESULT result = GetFiniteBox(curve, range, infinite, box);
    if (FAILED(result))
        return BoundsUnchanged;
    // Ends within the limit do not settle it, because the curve may bulge between them. With a
    // limit of 1000, the ends (0, 0) and (10, 0) but a box up to (10, 5000) give infinite bounds.
    if (result == S_OK && IsWithin(box, infinite))
    {
        rep.SetBoundingElement({Vec2f(box.low), Vec2f(box.high)});
        return FiniteBounds;
    }
    rep.SetBoundingElement(ZUK2DBoundingBox::Infinite());
    return InfiniteBounds;
}

int ZUKSktGraphicRepToolbox::UpdateCurve3DBE(ZUK3DRep& rep, QVDCurve2D* curve, const double* range, double infinite)
{
    Box box;
    const HRESULT result = GetFiniteBox(curve, range, infinite, box);
    if (FAILED(result))
        return BoundsUnchanged;
    if (result == S_OK)
    {
        const std::optional<ZUKMathPlane> plane = FindPlane(curve);
        if (!plane)
            return BoundsUnchanged;
        const Vec3 low = plane->EvalPoint(box.low);
        const Vec3 high = plane->EvalPoint(box.high);
        // The limit is tested again in space, since a plane far from the origin can carry a small
        // box beyond it.
        if (IsWithin(low, infinite) && IsWithin(high, infinite))
        {
            // The centre lies midway between the corners, and the radius is half the diagonal: a
            // box from (0, 0) to (6, 8) gives the plane's point at (3, 4) and a radius of 5.
            // Measuring in 2D holds as long as the plane's axes are perpendicular unit vectors.
            rep.SetBoundingElement({Vec3f((low + high) / 2), static_cast<float>(Distance(box.low, box.high) / 2)});
            return FiniteBounds;
        }
    }
    rep.SetBoundingElement(ZUK3DBoundingSphere::Infinite());
    return InfiniteBounds;
}

int ZUKSktGraphicRepToolbox::UpdatePoint3DBE(ZUK3DRep& rep, QVDPoint2D*, double infinite)
{
    const auto* const marker = ZUKSysDynamicCast<ZUK3DPointRep>(&rep);
    if (!marker)
        return BoundsUnchanged;
    // Within the limit the bounding element is not written. The position tested is the marker's
    // own, so UpdatePointRep has to come first.
    if (IsWithin(Vec3(marker->GetPoint()), infinite))
        return FiniteBounds;
    rep.SetBoundingElement(ZUK3DBoundingSphere::Infinite());
    return InfiniteBounds;
}

void ZUKSktGraphicRepToolbox::EmptyRepAndDestroyOrphans(ZUKRep& rep)
{
    const std::vector<ZUKRep*>* const children = rep.GetChildren();
    if (!children)
    {
        AssertOnPointer();
        return;
    }
    // The list belongs to rep and shrinks with each RemoveChild, which ends the loop; the child is
    // therefore fetched before it is removed.
    while (!children->empty())
    {
        ZUKRep& child = *children->back();
        rep.RemoveChild(child);
        // A child that still has another parent is in use there and must survive.
        if (child.GetNbParents() == 0)
            child.Destroy();
    }
}
