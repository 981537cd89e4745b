#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKMathTransformation.h>

class ZUKViewer;

/// Relates the coordinates of a sketch to those in which the interactive set shows things on it.
class ZUK_EXPORT ZUKISketchPositionForISODisplay : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchPositionForISODisplay, ZUKBaseUnknown);

public:
    virtual ZUKMathPoint2D GetISOPoint(const ZUKMathPoint2D& point) = 0;
    virtual ZUKMathDirection2D GetISODirection(const ZUKMathDirection2D& direction) = 0;
    /// What else a display needs to know about this kind of sketch, or null.
    virtual ZUKBaseUnknown* GetOptionalData() = 0;
    /// The sketch coordinates under a pixel. `transformation` leads from the frame of the sketch to the model.
    virtual HRESULT GetMousePosition(ZUKViewer* viewer, const double devicePos[2],
                                     const ZUKMathTransformation& transformation, double uv[2]) = 0;
};
