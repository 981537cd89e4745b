/*
 * Measures the piece of a sketch curve between two points and draws it. Between turns the points
 * into curve parameters, and the constructor works out whether the piece runs over the seam of a
 * closed curve. GetMiddle and BuildRep then need only the two parameters and that wrap. The
 * figures are built flat and laid on the plane that the caller passes in.
 */
#include "constraints/CurvilinearArc.h"

#include "geometry/CurveEvaluation.h"

#include <ZUKArcReps.h>
#include <ZUKCustomRep.h>
#include <ZUKFrmEditor.h>
#include <ZUKI2DCircle.h>
#include <ZUKI2DEllipse.h>
#include <ZUKISketch.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktGraphicRepToolbox.h>

#include <algorithm>

namespace plexor
{
namespace
{

constexpr float ArrowLength = 3; // screen millimetres
constexpr float ArrowOpening = 0.4F;

std::optional<double> ParameterOfElement(QVDCurve2D& curve, IUnknown* element)
{
    const auto point = ZUKQuery<ZUKI2DPoint>(element);
    Vec2 position;
    // None when the element is no sketch point, when its coordinates cannot be read, or when the
    // curve gives no parameter for them.
    return point && SUCCEEDED(point->GetCoordinates(position.data())) ? ParameterOf(curve, position) : std::nullopt;
}

} // namespace

std::optional<ZUKMathPlane> GetActiveSketchPlane()
{
    const ZUKFrmEditor* const editor = ZUKFrmEditor::GetCurrentEditor();
    if (!editor)
        return std::nullopt;

    const auto sketch = ZUKAsk<ZUKISketch>(ZUKSktEditorToolbox::GetActiveSketchForm);
    Vec3 origin;
    Vec3 h;
    Vec3 v;
    ZUKMathPlane plane;
    if (!sketch || FAILED(sketch->GetPlaneAxes(origin.data(), h.data(), v.data())) || FAILED(plane.Set(origin, h, v)))
        return std::nullopt;
    // The axes describe the sketch itself, so the editor's transformation is applied last to bring
    // the plane into the editor's space.
    return editor->GetTransformation().ApplyToPlane(plane);
}

CurvilinearArc::CurvilinearArc(ZUKI2DCurve_var curve, double start, double end)
    : _Curve(std::move(curve)), _Start(start), _End(end), _Wrap(start > end ? PeriodOf(*_Curve).value_or(0) : 0)
{
}

std::optional<CurvilinearArc> CurvilinearArc::Between(IUnknown* curve, IUnknown* point1, IUnknown* point2)
{
    const auto sketchCurve = ZUKQuery<ZUKI2DCurve>(curve);
    if (!sketchCurve)
        return std::nullopt;
    const auto start = ParameterOfElement(*sketchCurve, point1);
    const auto end = ParameterOfElement(*sketchCurve, point2);
    if (!start || !end)
        return std::nullopt;
    return CurvilinearArc(sketchCurve, *start, *end);
}

std::optional<CurvilinearArc::Middle> CurvilinearArc::GetMiddle() const
{
    // Adding the wrap puts the end after the start. From 5 to 1 with period 6.28 the middle is
    // 12.28 / 2 = 6.14; from 6 to 2 it is 7.14, which folds back to 0.86.
    double parameter = (_Start + _End + _Wrap) / 2;
    if (_Wrap > 0)
        parameter = FoldParameter(parameter, 0, _Wrap);
    const auto point = PointAt(*_Curve, parameter);
    const auto tangent = DerivativeAt(*_Curve, parameter);
    if (!point || !tangent)
        return std::nullopt;
    // Without a seam to run over, an arc from a larger parameter to a smaller one is measured backwards.
    const bool backwards = _Wrap == 0 && _Start > _End;
    return Middle{*point, backwards ? -*tangent : *tangent};
}

ZUKGraphicOwner<ZUK3DBagRep> CurvilinearArc::BuildRep(const ZUKMathPlane& plane,
                                                      const ZUKGraphicAttributeSet& attributes, bool withArrow) const
{
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    const auto addFlat = [&](ZUKGraphicOwner<ZUK2DRep> figure)
    {
        figure->SetGraphicAttributeSet(attributes);
        bag->AddNew<ZUK2DTo3DRep>(std::move(figure), plane);
    };

    // If no middle can be found, only the arrow is dropped and the arc is still drawn.
    if (const auto middle = withArrow ? GetMiddle() : std::nullopt)
        addFlat(ZUKNewGraphic<ZUK2DArrowSymbolRep>(middle->point, middle->tangent, ArrowLength, ArrowOpening));
    auto round = BuildRoundRep();
    addFlat(round ? std::move(round) : BuildPieces(attributes));
    return bag;
}

ZUKGraphicOwner<ZUK2DRep> CurvilinearArc::BuildRoundRep() const
{
    Vec2 centre;
    if (const auto circle = ZUKQuery<ZUKI2DCircle>(_Curve))
    {
        double radius = 0;
        circle->GetCircleData(centre.data(), &radius);
        return ZUKNewGraphic<ZUK2DArcCircleRep>(centre, radius, _Start, _End);
    }
    if (const auto ellipse = ZUKQuery<ZUKI2DEllipse>(_Curve))
    {
        Vec2 axis;
        double ratio = 0;
        ellipse->GetEllipseData(centre.data(), axis.data(), &ratio);
        // The axis vector carries both the first radius and the rotation. Axis (3, 4) with ratio
        // 0.5 gives radii 5 and 2.5, turned to the direction of (3, 4).
        return ZUKNewGraphic<ZUK2DArcEllipseRep>(centre, Norm(axis), Norm(axis) * ratio, _Start, _End, AngleOf(axis));
    }
    return nullptr;
}

// Flat, like the arrow: a curve's own 3D representation knows nothing of where the editor has placed the sketch.
ZUKGraphicOwner<ZUK2DRep> CurvilinearArc::BuildPieces(const ZUKGraphicAttributeSet& attributes) const
{
    auto pieces = ZUKNewGraphic<ZUK2DBagRep>();
    const auto add = [&](double from, double to)
    {
        const double range[] = {from, to};
        // Drops a piece without length, such as the first of the two below when the arc ends right
        // on the seam.
        if (std::abs(to - from) > Tolerances::GetEpsilon())
            pieces->AddChild(ZUKGraphicOwner<ZUKRep>(
                ZUKSktGraphicRepToolbox::Create2DRepForCurve(_Curve, nullptr, range, &attributes)));
    };
    // An arc over the seam is drawn as two ranges: from 5 to 1 with period 6.28 these are 0 to 1
    // and 5 to 6.28. Otherwise one range does, put in rising order even if the measure runs
    // backwards.
    if (_Wrap > 0)
    {
        add(0, _End);
        add(_Start, _Wrap);
    }
    else
        add(std::min(_Start, _End), std::max(_Start, _End));
    return pieces;
}

} // namespace plexor
