#pragma once

#include <ZUKRep.h>

class ZUK3DGridGP;
class ZUK3DGridGroundGP;

/// What becomes of a grid whose cells are too small on screen.
enum class ZUKSktGridRepEnums
{
    HideSmallCells = 0,
    MergeSmallCells = 1, ///< in a parallel view, only every so many lines are drawn
    Adaptive = 2         ///< the line distances follow the view, and a label shows them
};

/// Draws a grid, over its ground, as far as the view reaches. Units and steps are those of `ZUK3DGrid`.
/// Attributes take effect at once, all other changes at the next `Redraw`.
class ZUK_EXPORT ZUK3DGridRep : public ZUK3DRep
{
    ZUK_CLASS(ZUK3DGridRep, ZUK3DRep);

public:
    ZUK3DGridRep(const ZUKMathPoint& origin, const ZUKMathDirection& u, const ZUKMathDirection& v, double uUnit,
                 double vUnit, int uStep, int vStep);
    ~ZUK3DGridRep() override;

    void Redraw();
    void DrawShading(ZUKRender& render, int mode) override;

    ZUKMathPoint GetOrigin() const { return _Origin; }
    ZUKMathDirection GetFirstDirection() const { return _U; }
    ZUKMathDirection GetSecondDirection() const { return _V; }
    double GetUUnit() const { return _UUnit; }
    double GetVUnit() const { return _VUnit; }
    int GetUStep() const { return _UStep; }
    int GetVStep() const { return _VStep; }
    ZUKSktGridRepEnums GetPatchDimMode() const { return _PatchDimMode; }
    float GetPatchSizeOnScreen() const { return _PatchSizeOnScreen; }
    void GetPrimaryGAttr(ZUKGraphicAttributeSet& attributes) const { attributes = _Primary; }
    void GetSecondaryGAttr(ZUKGraphicAttributeSet& attributes) const { attributes = _Secondary; }
    void GetGroundGAttr(ZUKGraphicAttributeSet& attributes) const { attributes = _Ground; }

    void SetOrigin(const ZUKMathPoint& origin) { _Origin = origin; }
    void SetFirstDirection(const ZUKMathDirection& u) { _U = u; }
    void SetSecondDirection(const ZUKMathDirection& v) { _V = v; }
    void SetUUnit(double unit) { _UUnit = unit; }
    void SetVUnit(double unit) { _VUnit = unit; }
    void SetUStep(int step) { _UStep = step; }
    void SetVStep(int step) { _VStep = step; }
    void SetPatchDimMode(ZUKSktGridRepEnums mode) { _PatchDimMode = mode; }
    /// A cell is too small when it covers less than a square of that side, in screen millimetres.
    void SetPatchSizeOnScreen(float size) { _PatchSizeOnScreen = size; }
    /// Bounds on the adaptive line distances; a value that is not above 0 is no bound.
    void SetGridTolerances(double min, double max);

    /// Of the primary lines, of the graduations and of the ground.
    void SetPrimaryGAttr(const ZUKGraphicAttributeSet& attributes);
    void SetSecondaryGAttr(const ZUKGraphicAttributeSet& attributes);
    void SetGroundGAttr(const ZUKGraphicAttributeSet& attributes);

private:
    ZUKGraphicAttributeSet _Primary;
    ZUKGraphicAttributeSet _Secondary;
    ZUKGraphicAttributeSet _Ground;
    ZUKMathPoint _Origin;
    ZUKMathDirection _U;
    ZUKMathDirection _V;
    double _UUnit;
    double _VUnit;
    int _UStep;
    int _VStep;
    double _MinStep = -1;
    double _MaxStep = -1;
    ZUKSktGridRepEnums _PatchDimMode = ZUKSktGridRepEnums::HideSmallCells;
    float _PatchSizeOnScreen = 2;
    ZUKGraphicOwner<ZUK3DGridGP> _LinesGP;
    ZUKGraphicOwner<ZUK3DGridGroundGP> _GroundGP;
};
