/*
 * Draws the preview of a pending conic. BuildRep takes the pointer position from the model's
 * valuation constraint and the points given so far from the assistant shape, then fills a new bag
 * with crosses and tangent triangle, arrows, and curve. For the crosses, triangle and arrows, the
 * current grip point decides what is shown and where the pointer stands in for a point. The new
 * picture replaces the kept one, and the caller receives the kept one, even when the model gives
 * no valuation constraint.
 */
#include "Assertions.h"
#include "conics/LineCrossing.h"
#include "display/Arrows.h"
#include "display/PreviewBags.h"

#include <ZUKBagRep.h>
#include <ZUKBasicReps.h>
#include <ZUKCustomRep.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantConic.h>
#include <ZUKSktConstraint.h>

using namespace plexor;

/// The pending conic, with the points given so far, the triangle of its tangents and an arrow at each tangent end.
/// While the pointer gives no valid position, the last picture stays.
class ZUKSktAssistantConicVisu2D : public ZUKISktStdAssistantVisu
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantConicVisu2D, ZUKBaseUnknown, "ZUKSktAssistantConic");

public:
    HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) override;

private:
    /// A second parent, so that the picture outlives the caller's bag.
    ZUKGraphicOwner<ZUK2DBagRep> _KeptRepBag = ZUKNewGraphic<ZUK2DBagRep>();
    // Points at the child last added to _KeptRepBag, without owning it; null until the first
    // picture is built.
    ZUK2DRep* _KeptRep = nullptr;
};

ZUK_IMPLEMENTS(ZUKSktAssistantConicVisu2D, ZUKISktStdAssistantVisu);

namespace
{

using Conic = ZUKSktAssistantConic;

constexpr int CurvePoints = 50;

/// The third vertex of the tangent triangle, at the grip points that show it.
std::optional<Vec2> ShownCorner(const Conic::Construction& conic, Vec2 pos)
{
    // Both ends must exist, since BuildConstructionReps dereferences them as soon as a corner is
    // returned.
    if (!conic.start || !conic.end)
        return std::nullopt;
    // The start tangent is fixed by now, so the corner is where it meets the line from the end
    // through the pointer. Start (0,0), tangent point (1,1), end (4,0) and pointer (3,1) give
    // (2,2).
    if (conic.currentGP == Conic::EndTangentGP && conic.startTangentPoint)
        return Crossing(*conic.start, *conic.startTangentPoint - *conic.start, *conic.end, pos - *conic.end);
    if (conic.currentGP == Conic::CornerGP)
        return pos;
    return conic.currentGP == Conic::ExcentricityGP ? conic.corner : std::nullopt;
}

void BuildConstructionReps(const Conic::Construction& conic, Vec2 pos, ZUK2DBagRep& bag)
{
    const auto mark = [&](const std::optional<Vec2>& point, bool shown)
    {
        if (point && shown)
            bag.AddNew<ZUK2DPointRep>(*point, ZUKSymbolType::Cross);
    };
    const int gp = conic.currentGP;
    mark(conic.start, true);
    mark(conic.end, gp != Conic::EndGP && gp != Conic::StartTangentGP);
    mark(conic.p3, gp == Conic::P4GP || gp == Conic::P5GP);
    mark(conic.p4, gp == Conic::P5GP);
    mark(conic.corner, gp == Conic::ExcentricityGP);

    if (const std::optional<Vec2> corner = ShownCorner(conic, pos))
    {
        bag.AddNew<ZUK2DLineRep>(*conic.start, *conic.end).SetLineType(ZUKLineType::Dotted);
        bag.AddNew<ZUK2DLineRep>(*conic.start, *corner).SetLineType(ZUKLineType::Dotted);
        bag.AddNew<ZUK2DLineRep>(*conic.end, *corner).SetLineType(ZUKLineType::Dotted);
    }
}

/// Both arrows point the way from the start to the end.
void BuildArrows(const Conic::Construction& conic, Vec2 pos, ZUK2DBagRep& bag)
{
    const int gp = conic.currentGP;
    const auto targetOf = [&](int tangentGP, const std::optional<Vec2>& tangentPoint) -> std::optional<Vec2>
    {
        // While this tangent or the corner is being placed, the pointer is the target; a corner
        // serves both ends at once.
        if (gp == tangentGP || gp == Conic::CornerGP)
            return pos;
        return gp == Conic::ExcentricityGP ? conic.corner : tangentPoint;
    };

    if (gp == Conic::P5GP)
        return;
    const std::optional<Vec2> ahead = targetOf(Conic::StartTangentGP, conic.startTangentPoint);
    if (conic.hasStartTangent && conic.start && ahead)
        bag.AddChild(MakeDirectionArrow(*conic.start, *ahead - *conic.start));
    const std::optional<Vec2> behind = targetOf(Conic::EndTangentGP, conic.endTangentPoint);
    // The difference is taken the other way round than for the start arrow. With start (0,0), end
    // (4,0) and corner (2,2), the arrows point along (2,2) and (2,-2).
    if (conic.hasEndTangent && conic.end && behind && gp != Conic::StartTangentGP)
        bag.AddChild(MakeDirectionArrow(*conic.end, *conic.end - *behind));
}

void BuildCurveRep(const Conic& shape, Vec2 pos, ZUK2DBagRep& bag)
{
    // Holds x and y in turn, so 50 points need 100 doubles and the loop below steps by two.
    double coords[2 * CurvePoints];
    // Without a curve the bag stays empty, but the triangle and arrows already built are still
    // shown.
    if (shape.GetPossibleConicData(pos.data(), CurvePoints, coords) != S_OK)
        return;

    std::vector<Vec2f> points;
    points.reserve(CurvePoints);
    for (std::size_t i = 0; i < std::size(coords); i += 2)
        points.emplace_back(Vec2(&coords[i]));
    bag.AddNew<ZUK2DCustomRep>(ZUKNewGraphic<ZUK2DPolylineGP>(std::move(points)));
}

} // namespace

HRESULT ZUKSktAssistantConicVisu2D::BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep)
{
    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    if (!rep)
        return E_FAIL;
    *rep = nullptr;

    ZUKHandle<ZUKSktConstraint> candidate;
    if (model.GetValuationCst(*candidate.Out()) == S_OK)
    {
        const Conic& shape = *ZUKSysDynamicCast<Conic>(GetImpl());
        const Conic::Construction conic = shape.GetAssistantConicPoints();
        // This return comes before the exchange below, so the kept picture is untouched although
        // the caller gets null.
        if (conic.currentGP == Conic::StartGP || !conic.start)
            return E_FAIL;

        const Vec2 pos = candidate->GetPosition();
        auto picture = ZUKNewGraphic<ZUK2DBagRep>();
        BuildConstructionReps(conic, pos, AddColoredBag(*picture, settings->GetAssistantColor()));
        BuildArrows(conic, pos, AddColoredBag(*picture, settings->GetAssistantColor()));
        BuildCurveRep(shape, pos, AddCurveBag(*picture, *settings));

        // The raw pointer must be taken before the move below gives the picture away. Each rebuild
        // destroys the previous picture, so a pointer handed out earlier must not be used
        // afterwards.
        if (ZUK2DRep* previous = std::exchange(_KeptRep, picture.get()))
            previous->Destroy();
        _KeptRepBag->AddChild(std::move(picture));
    }
    *rep = _KeptRep;
    return _KeptRep ? S_OK : E_FAIL;
}
