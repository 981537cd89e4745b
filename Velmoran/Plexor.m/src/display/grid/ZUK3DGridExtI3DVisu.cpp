/*
 * Builds the graphic representation of a ZUK3DGrid: its plane moved back slightly, its spacing,
 * and the attributes of primary lines, graduations and ground. Colours that depend on the
 * background are read once, while building, from the viewer of the current window.
 */
#include "Assertions.h"
#include "display/grid/GridColors.h"
#include "display/grid/ZUK3DGridGeometryServices.h"
#include "geometry/Planar.h"

#include <ZUK3DGrid.h>
#include <ZUK3DGridRep.h>
#include <ZUKExtIVisu.h>
#include <ZUKFrmLayout.h>
#include <ZUKViewer.h>

using namespace plexor;

/// Builds the representation of a grid from its present values.
class ZUK3DGridExtI3DVisu : public ZUKExtIVisu
{
    ZUK_DATA_EXTENSION(ZUK3DGridExtI3DVisu, ZUKBaseUnknown, "ZUK3DGrid");

public:
    ZUKRep* BuildRep() override;
};

ZUK_IMPLEMENTS(ZUK3DGridExtI3DVisu, ZUKI3DGeoVisu);

namespace
{

ZUKGraphicAttributeSet LineAttributes(ZUKLineType type)
{
    ZUKGraphicAttributeSet attributes;
    attributes.SetThickness(0);
    attributes.SetLineType(type);
    // Lines are dimmed unless their colours follow the background.
    attributes.SetLowIntensity(!DoGridColorsFollowBackground());
    return attributes;
}

Vec3f CurrentBackground()
{
    const ZUKFrmWindow* const window = ZUKFrmLayout::GetCurrentLayout()->GetCurrentWindow();
    if (window && window->GetViewer())
        return window->GetViewer()->GetBackgroundColor();
    AssertOnPointer();
    return {};
}

ZUKGraphicAttributeSet GroundAttributes(bool shown)
{
    ZUKGraphicAttributeSet attributes;
    attributes.SetShown(shown);
    // A hidden ground needs no colour, so the current window is not consulted and its absence
    // raises no assertion.
    if (shown)
    {
        attributes.MarkAsSurface();
        attributes.SetColorRGBA(ComputeGroundColor(CurrentBackground()));
        attributes.SetTransparentMode(true);
        attributes.SetPickable(false);
    }
    return attributes;
}

} // namespace

// Gives null when the grid's directions span no plane.
ZUKRep* ZUK3DGridExtI3DVisu::BuildRep()
{
    ZUK3DGrid& grid = *ZUKSysDynamicCast<ZUK3DGrid>(GetImpl());
    double minStep = 0;
    double maxStep = 0;
    // Read for every grid, though the limits are used only by an adaptative one.
    grid.GetAdaptativeLimits(minStep, maxStep);
    const auto plane = GetPlacedPlane(grid);
    if (!plane)
        return nullptr;

    // Just behind the plane, so that what is sketched on it hides the grid.
    const Vec3 origin = plane->GetOrigin() - plane->GetNormal() * (0.1 * Tolerances::GetResolution());
    // Settles the special values first: a V step of 0 becomes a repeat of U, and graduations below
    // 1 become 1.
    const GridSpacing spacing(grid);
    // The rep takes its units in single precision.
    const Vec2f units(spacing.units);
    auto rep = ZUKNewGraphic<ZUK3DGridRep>(origin, plane->GetFirstDirection(), plane->GetSecondDirection(), units.x(),
                                           units.y(), spacing.graduations[0], spacing.graduations[1]);
    rep->SetShowFreeMode(true);
    if (grid.IsAdaptative())
    {
        rep->SetPatchDimMode(ZUKSktGridRepEnums::Adaptive);
        rep->SetGridTolerances(minStep, maxStep);
        rep->Redraw();
    }
    rep->SetPrimaryGAttr(LineAttributes(ZUKLineType::Solid));
    rep->SetSecondaryGAttr(LineAttributes(ZUKLineType::Dotted));
    rep->SetGroundGAttr(GroundAttributes(grid.GetGroundMode() != 0));
    // Ownership passes to the caller.
    return rep.release();
}
