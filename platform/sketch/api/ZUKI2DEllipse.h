#pragma once

#include <QVDEllipse2D.h>

/// An ellipse of a sketch.
class ZUK_EXPORT ZUKI2DEllipse : public QVDEllipse2D
{
    ZUK_INTERFACE(ZUKI2DEllipse, QVDEllipse2D);

public:
    /// The length of the axis vector becomes the major radius. Degenerate data fail and change nothing.
    virtual HRESULT SetEllipseData(const double centre[2], const double majorAxis[2], double ratio) = 0;

    /// Binds a point of the same sketch as the centre; nothing moves. A replaced point that nothing else uses leaves
    /// the sketch.
    virtual HRESULT SetCenterPoint(ZUKBaseUnknown* point) = 0;
};

using ZUKI2DEllipse_var = ZUKHandle<ZUKI2DEllipse>;
