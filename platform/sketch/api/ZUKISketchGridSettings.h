#pragma once

#include <ZUKMathVector.h>

enum class ZUKSketchGridType
{
    Regular = 0,
    ListedPoints = 2
};

/// Offered by a sketch that has a grid of its own, which then replaces that of the sketcher settings.
class ZUK_EXPORT ZUKISketchGridSettings : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchGridSettings, ZUKBaseUnknown);

public:
    virtual HRESULT GetGridType(ZUKSketchGridType* type) = 0;

    /// The grid's frame and its listed points are given in space, not in the sketch plane.
    virtual HRESULT GetOrigin(ZUKMathPoint& origin) = 0;
    virtual HRESULT GetHDirection(ZUKMathVector& direction) = 0;
    virtual HRESULT GetVDirection(ZUKMathVector& direction) = 0;
    virtual HRESULT GetGridPoints(ZUKListValZUKMathPoint& points) = 0;

    /// A step is a spacing over its graduations. Neither need be usable.
    virtual double GetHSpacing() = 0;
    virtual int GetHGraduations() = 0;
    virtual double GetVSpacing() = 0;
    virtual int GetVGraduations() = 0;
};
