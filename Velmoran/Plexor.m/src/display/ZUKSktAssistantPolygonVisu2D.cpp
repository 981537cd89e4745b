/*
 * Builds a new picture of a pending polygon at each call and hands it to the caller, keeping
 * nothing in between. BuildRep combines the polygon's points, the circle data of the assistant
 * shape and the pointer position from the valuation constraint. The outline needs vertices, while
 * the circle and the first radius need only a centre and a distinct radius point. The second
 * radius and the number of sides appear in just one state of the shape.
 */
#include "Assertions.h"
#include "conics/PendingPolygon.h"
#include "display/PreviewBags.h"
#include "geometry/Planar.h"

#include <ZUKArcReps.h>
#include <ZUKBasicReps.h>
#include <ZUKCustomRep.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>

using namespace plexor;

/// The preview of a pending polygon: its outline, the circle and the radii that construct it, and its number of sides.
class ZUKSktAssistantPolygonVisu2D : public ZUKISktStdAssistantVisu
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantPolygonVisu2D, ZUKBaseUnknown, "ZUKSktAssistantPolygon");

public:
    HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) override;
};

ZUK_IMPLEMENTS(ZUKSktAssistantPolygonVisu2D, ZUKISktStdAssistantVisu);

namespace
{

constexpr ZUKGraphicAttributeSet TextAttributes(0xF8041400, 0xFF);
constexpr float TextSize = 10;

void DrawAsConstruction(ZUKRep& rep)
{
    rep.SetLineType(ZUKLineType::Dashed);
    rep.SetPickMode(ZUKRep::PickMode::NotPickable);
}

/// The vertex, or the middle of a side, that comes after the radius point or before it.
Vec2 NeighbourOfRadiusPoint(const PendingPolygon& polygon, bool after)
{
    // The list must hold at least three points. The radius point is the first vertex or, with
    // sideMiddle, the middle of the first side. For the square (1,1), (-1,1), (-1,-1), (1,-1) that
    // middle is (0,1), the one after it (-1,0) and the one before it (1,0).
    const std::vector<Vec2>& vertices = polygon.vertices;
    if (!polygon.sideMiddle)
        return after ? vertices[1] : vertices.back();
    return after ? Midpoint(vertices[1], vertices[2]) : Midpoint(vertices.back(), vertices.front());
}

/// The anchor puts the text outside the circle.
void AddSidesText(ZUK2DBagRep& bag, int nbSides, Vec2 radiusPoint, double angle)
{
    using enum ZUKAnchorPoint;
    constexpr ZUKAnchorPoint ByQuadrant[] = {BottomLeft, BottomRight, TopRight, TopLeft};
    // Rounding down keeps negative angles in their own quarter, and adding 4 makes the index
    // non-negative for angles down to one full turn below zero. An angle of -45 degrees gives -1,
    // then 3, so TopLeft; 135 degrees gives 1, so BottomRight.
    const int quadrant = (static_cast<int>(std::floor(angle / (ZUKPI / 2))) + 4) % 4;
    bag.AddNew<ZUK2DCustomRep>(ZUKNewGraphic<ZUK2DAnnotationTextGP>(Vec2f(radiusPoint), std::to_string(nbSides),
                                                                    ByQuadrant[quadrant], TextSize),
                               TextAttributes);
}

} // namespace

HRESULT ZUKSktAssistantPolygonVisu2D::BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep)
{
    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    ZUKHandle<ZUKSktConstraint> candidate;
    // On this and the next failure *rep is not written.
    if (!rep || model.GetValuationCst(*candidate.Out()) != S_OK)
        return E_FAIL;

    const auto& shape = *ZUKSysDynamicCast<ZUKSktAssistantPolygon>(GetImpl());
    const PendingPolygon polygon(shape);
    const Vec2 centre = polygon.centre;
    Vec2 radiusPoint = centre; // stays there until the first update
    // Equal points would mean a circle of radius zero and a radius without direction.
    if (shape.GetPolygonCircleData(nullptr, radiusPoint.data()) != S_OK || radiusPoint == centre)
        return E_FAIL;

    auto root = ZUKNewGraphic<ZUK2DBagRep>();
    if (!polygon.vertices.empty())
    {
        AddCurveBag(*root, *settings)
            .AddNew<ZUK2DCustomRep>(
                ZUKNewGraphic<ZUK2DPolygonGP>(std::vector<Vec2f>(polygon.vertices.begin(), polygon.vertices.end())));
    }

    // The circle takes its dashed style from this bag, hence InheritLineType; the radii below are
    // styled one by one.
    ZUK2DBagRep& circle = AddColoredBag(*root, settings->GetAssistantColor(), ZUKRep::InheritLineType);
    DrawAsConstruction(circle);
    circle.AddNew<ZUK2DArcCircleRep>(centre, Distance(centre, radiusPoint), 0, ZUK2PI);

    ZUK2DBagRep& radii = AddColoredBag(*root, settings->GetAssistantColor());
    DrawAsConstruction(radii.AddNew<ZUK2DLineRep>(centre, radiusPoint));
    if (polygon.currentGP == 3 && !polygon.vertices.empty())
    {
        // The second radius goes to the side of the first on which the pointer is. A pointer
        // exactly on the first radius gives angle 0 and takes the neighbour after it.
        const bool counterClockwise = (radiusPoint - centre).GetAngleTo(candidate->GetPosition() - centre) >= 0;
        DrawAsConstruction(radii.AddNew<ZUK2DLineRep>(centre, NeighbourOfRadiusPoint(polygon, counterClockwise)));
        AddSidesText(AddColoredBag(*root, CurveColor(*settings)), polygon.nbSides, radiusPoint,
                     shape.GetInitialPolygonAngle());
    }

    *rep = root.release();
    return S_OK;
}
