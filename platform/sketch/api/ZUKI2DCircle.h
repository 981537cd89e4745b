#pragma once

#include <QVDCircle2D.h>
#include <ZUKI2DPoint.h>

/// A circle or a circular arc of a sketch.
class ZUK_EXPORT ZUKI2DCircle : public QVDCircle2D
{
    ZUK_INTERFACE(ZUKI2DCircle, QVDCircle2D);

public:
    /// The bound centre. Without one: null, or with `create` a new point.
    virtual ZUKI2DPoint_var GetCenterPoint(bool create) = 0;

    /// Binds a point of the same sketch as the centre; nothing moves. A replaced point that nothing else uses leaves
    /// the sketch.
    virtual HRESULT SetCenterPoint(ZUKBaseUnknown* point) = 0;
};

using ZUKI2DCircle_var = ZUKHandle<ZUKI2DCircle>;
