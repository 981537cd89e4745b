#pragma once

#include <QVDPoint2D.h>

/// A point of a sketch.
class ZUK_EXPORT ZUKI2DPoint : public QVDPoint2D
{
    ZUK_INTERFACE(ZUKI2DPoint, QVDPoint2D);

public:
    virtual HRESULT GetCoordinates(double point[2]) = 0;

    /// The curves that end at the point, or are centred on it, follow.
    virtual HRESULT SetCoordinates(const double point[2]) = 0;
};

using ZUKI2DPoint_var = ZUKHandle<ZUKI2DPoint>;
