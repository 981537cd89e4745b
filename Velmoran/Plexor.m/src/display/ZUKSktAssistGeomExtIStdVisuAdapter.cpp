/*
 * Gives a shape that is being drawn its preview. BuildRep asks the shape for its curve at the
 * candidate's position and draws it with attributes that the subclass can set, adding dotted radii
 * for an arc. If there is no curve, the grip points placed so far are joined by a line instead.
 * Without a candidate there is no new preview, and ZUKSketchingAssistant3DVisu then shows the last
 * one it kept.
 */
#include <ZUKSktAssistGeomExtIStdVisuAdapter.h>

#include "Assertions.h"
#include "constraints/Candidates.h"
#include "display/ParentColor.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <ZUKBagRep.h>
#include <ZUKI2DGeometricOperators.h>
#include <ZUKIGripPointGeometry.h>
#include <ZUKISktEquivalentDMGeometry2D.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktGeometryAccess.h>
#include <ZUKSktGraphicRepToolbox.h>

using namespace plexor;

namespace
{

constexpr ZUKGraphicAttributeSet DefaultCurveAttributes(0xFD042400, 0xFFFFFFFF);
constexpr ZUKGraphicAttributeSet PolylineAttributes(0xFF180400, 0xFFFFFFFF);

/// A colour that one of the subclass's operations fills channel by channel.
struct Channels
{
    // White until an operation writes the channels, so one that is left alone still has a defined
    // value.
    unsigned int red = 255;
    unsigned int green = 255;
    unsigned int blue = 255;

    ZUKColor ToColor() const { return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)}; }
};

/// The grip points that have a position, up to and with the current one.
std::vector<Vec2f> CollectGripPoints(ZUKIGripPointGeometry& shape, const std::vector<int>& ids, int current)
{
    std::vector<Vec2f> points;
    for (const int id : ids)
    {
        Vec2 position;
        ZUKSktGripPointState state = ZUKSktGripPointState::Undefined;
        // A point marked as current counts only if it is the one that the caller names. With ids
        // 1, 2, 3 and 2 current, at most points 1 and 2 are taken.
        if (shape.GetGPData(id, position.data(), nullptr, &state) == S_OK &&
            (state == ZUKSktGripPointState::Fixed || (state == ZUKSktGripPointState::Current && id == current)))
            points.emplace_back(position);
        if (id == current)
            break;
    }
    return points;
}

} // namespace

HRESULT ZUKSktAssistGeomExtIStdVisuAdapter::BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep)
{
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();
    if (!rep)
        return E_FAIL;
    *rep = nullptr;

    const auto shape = ZUKAsk<ZUKISktEquivalentDMGeometry2D>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
    if (!shape)
        return shape.result;
    ZUKHandle<ZUKSktConstraint> candidate;
    // The result goes back as it is, so a success code other than S_OK also comes with a null
    // *rep; callers have to test for S_OK itself.
    if (const HRESULT result = model.GetValuationCst(*candidate.Out()); result != S_OK)
        return result;

    // Asked for at the candidate's position, the same one at which the assistant draws its cursor,
    // so that the two agree.
    const auto curve =
        ZUKAsk<QVDCurve2D>(&ZUKISktEquivalentDMGeometry2D::GetDMGeomAdapter, shape, candidate->GetPosition().data());
    return curve ? BuildCurveRep(model, *candidate, *curve, rep) : BuildGripPointRep(model, rep);
}

HRESULT ZUKSktAssistGeomExtIStdVisuAdapter::BuildCurveRep(ZUKSketchingAssistantModel& model,
                                                          const ZUKSktConstraint& candidate, QVDCurve2D& curve,
                                                          ZUK2DRep** rep)
{
    const auto operators = ZUKQuery<ZUKI2DGeometricOperators>(model.GetAssistant()->GetSketchForm());
    if (!operators)
        return E_FAIL;

    const ZUKGraphicAttributeSet attributes = ChooseCurveAttributes(candidate);
    // Owned here until release() hands it over. With radii, the bag takes the curve and becomes
    // the preview in its place.
    ZUKGraphicOwner<ZUK2DRep> preview(
        ZUKSktGraphicRepToolbox::Create2DRepForCurve(&curve, operators, nullptr, &attributes));
    if (!preview)
        return E_FAIL;

    if (auto radii = BuildRadii(curve))
    {
        auto bag = ZUKNewGraphic<ZUK2DBagRep>();
        bag->AddChild(std::move(radii));
        bag->AddChild(std::move(preview));
        preview = std::move(bag);
    }
    *rep = preview.release();
    return S_OK;
}

ZUKGraphicAttributeSet ZUKSktAssistGeomExtIStdVisuAdapter::ChooseCurveAttributes(const ZUKSktConstraint& candidate)
{
    ZUKGraphicAttributeSet attributes = DefaultCurveAttributes;
    // The order matters: first the defaults, then the subclass's choice, then the colour for a
    // parent on top. With several such parents, the last one that yields a colour wins.
    GetCurveAttributes(attributes);
    for (const ZUKBaseUnknown_var& parent : ModelParentsOf(candidate))
    {
        Channels color;
        if (ZUKSysDynamicCast<ZUKSktGeometryAccess>(parent.Get()) &&
            GetParentColor(color.red, color.green, color.blue) == S_OK)
            attributes.SetColorRGBA(color.ToColor());
    }
    return attributes;
}

/// Null unless the curve is an arc of a circle.
ZUKGraphicOwner<ZUKRep> ZUKSktAssistGeomExtIStdVisuAdapter::BuildRadii(QVDCurve2D& curve)
{
    const auto circle = ZUKQuery<QVDCircle2D>(&curve);
    Vec2 centre;
    double radius = 0;
    Vec2 start;
    Vec2 end;
    if (!circle || circle->GetCircleData(centre.data(), &radius) != S_OK ||
        curve.GetEndPoints(start.data(), end.data()) != S_OK)
        return nullptr;

    auto radii = ZUKNewGraphic<ZUK2DBagRep>();
    radii->AddNew<ZUK2DLineRep>(centre, start);
    radii->AddNew<ZUK2DLineRep>(centre, end);
    // Lets the colour and line type set on the bag reach both lines, which are given none of their
    // own.
    radii->SetInheritanceMode(ZUKRep::InheritColor | ZUKRep::InheritLineType);
    radii->SetLineType(ZUKLineType::Dotted);
    radii->SetColorRGBA(ReadPreviewColor());
    return radii;
}

HRESULT ZUKSktAssistGeomExtIStdVisuAdapter::BuildGripPointRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep)
{
    const auto shape = ZUKAsk<ZUKIGripPointGeometry>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
    if (!shape)
        return shape.result;
    int count = 0;
    // One point makes no line, so a shape with fewer than two grip points is refused early.
    if (FAILED(shape->GetGPNumber(&count)) || count < 2)
        return E_FAIL;

    std::vector<int> ids(static_cast<std::size_t>(count));
    int given = 0;
    if (const HRESULT result = shape->GetGripPoints(count, ids.data(), &given); FAILED(result) || given < 1)
        return result;
    // Fewer ids may come back than were counted; the zeros left at the end must not be taken for
    // grip points.
    ids.resize(static_cast<std::size_t>(given));
    int current = 0;
    const HRESULT result = shape->GetCurrentGP(&current);
    if (FAILED(result))
        return result;

    std::vector<Vec2f> points = CollectGripPoints(*shape, ids, current);
    // Points without a position were left out, so the number is tested again. This also means that
    // pop_back below leaves at least one cross.
    if (points.size() < 2)
        return E_FAIL;

    ZUKGraphicAttributeSet attributes = PolylineAttributes;
    attributes.SetColorRGBA(ReadPreviewColor());
    // The line is given all the points before the last is removed: with 4 points it joins 4, and
    // the crosses mark 3.
    auto polyline = ZUKNewGraphic<ZUK2DCustomRep>(ZUKNewGraphic<ZUK2DPolylineGP>(points), attributes);
    points.pop_back(); // the cursor marks that one
    polyline->AddGP(ZUKNewGraphic<ZUK2DMarkerGP>(std::move(points), ZUKSymbolType::Cross), attributes);
    *rep = polyline.release();
    return result;
}

ZUKColor ZUKSktAssistGeomExtIStdVisuAdapter::ReadPreviewColor()
{
    Channels color;
    GetPreviewColor(color.red, color.green, color.blue);
    return color.ToColor();
}
