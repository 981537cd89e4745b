/*
 * Keeps a grid's frame, steps and attributes, and draws them through two graphic primitives, one
 * for the lines and one for the ground. Redraw builds both anew from the stored values. The
 * attribute setters store their value as well as passing it to the live primitive, so that it
 * survives the next rebuild.
 */
#include <ZUK3DGridRep.h>

#include "display/grid/ZUK3DGridGP.h"
#include "display/grid/ZUK3DGridGroundGP.h"

#include <ZUKRender.h>

using namespace plexor;

ZUK3DGridRep::ZUK3DGridRep(const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v,
                           double uUnit, double vUnit, int uStep, int vStep)
    : _Origin(origin), _U(u), _V(v), _UUnit(uUnit), _VUnit(vUnit), _UStep(uStep), _VStep(vStep)
{
    // The attribute setters use both primitives without a null check, so they must exist from here
    // on.
    Redraw();
    SetBoundingElement(ZUK3DBoundingSphere::Infinite());
}

ZUK3DGridRep::~ZUK3DGridRep() = default;

void ZUK3DGridRep::Redraw()
{
    const GridLayout layout{_Origin, _U, _V, {_UUnit, _VUnit, _UStep, _VStep}};
    _LinesGP = ZUKNewGraphic<ZUK3DGridGP>(layout, _PatchSizeOnScreen, _PatchDimMode);
    _LinesGP->SetPrimaryGAttr(_Primary);
    _LinesGP->SetSecondaryGAttr(_Secondary);
    _LinesGP->SetGridTolerances(_MinStep, _MaxStep);
    _GroundGP = ZUKNewGraphic<ZUK3DGridGroundGP>(layout);
    _GroundGP->SetGroundGAttr(_Ground);
}

void ZUK3DGridRep::DrawShading(ZUKRender& render, int)
{
    // The ground goes first so that the lines are drawn over it.
    if (render.ApplyAttributes(_Ground))
        _GroundGP->Draw(render);
    if (render.ApplyAttributes(_Primary))
        _LinesGP->Draw(render);
}

void ZUK3DGridRep::SetGridTolerances(double min, double max)
{
    _MinStep = min;
    _MaxStep = max;
}

void ZUK3DGridRep::SetPrimaryGAttr(const ZUKGraphicAttributeSet& attributes)
{
    _Primary = attributes;
    _LinesGP->SetPrimaryGAttr(attributes);
}

void ZUK3DGridRep::SetSecondaryGAttr(const ZUKGraphicAttributeSet& attributes)
{
    _Secondary = attributes;
    _LinesGP->SetSecondaryGAttr(attributes);
}

void ZUK3DGridRep::SetGroundGAttr(const ZUKGraphicAttributeSet& attributes)
{
    _Ground = attributes;
    _GroundGP->SetGroundGAttr(attributes);
}
