#pragma once

#include <ZUKISktStdAssistantVisu.h>
#include <ZUKRep.h>

class QVDCurve2D;
class ZUKSktConstraint;

/// Base of the previews of pending shapes. It draws a shape that can pass for a model curve as that curve, and any
/// other as a polyline through its grip points. A subclass chooses the styles.
class ZUK_EXPORT ZUKSktAssistGeomExtIStdVisuAdapter : public ZUKISktStdAssistantVisu
{
    ZUK_CLASS(ZUKSktAssistGeomExtIStdVisuAdapter, ZUKBaseUnknown);

public:
    /// Nothing is drawn without a valuated candidate.
    HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) override;

    /// The style of the curve; `attributes` comes in with a default.
    virtual HRESULT GetCurveAttributes(ZUKGraphicAttributeSet& attributes) = 0;
    /// The colour of construction lines: the polyline with its markers, and an arc's radii.
    virtual HRESULT GetPreviewColor(unsigned int& red, unsigned int& green, unsigned int& blue) = 0;
    /// The colour of the curve while the candidate refers to the shape itself. It applies only with S_OK.
    virtual HRESULT GetParentColor(unsigned int& red, unsigned int& green, unsigned int& blue) = 0;

private:
    HRESULT BuildCurveRep(ZUKSketchingAssistantModel& model, const ZUKSktConstraint& candidate, QVDCurve2D& curve,
                          ZUK2DRep** rep);
    HRESULT BuildGripPointRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep);
    ZUKGraphicAttributeSet ChooseCurveAttributes(const ZUKSktConstraint& candidate);
    ZUKGraphicOwner<ZUKRep> BuildRadii(QVDCurve2D& curve);
    ZUKColor ReadPreviewColor();
};
