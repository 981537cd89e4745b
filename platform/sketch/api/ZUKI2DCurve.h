#pragma once

#include <QVDCurve2D.h>
#include <ZUKI2DPoint.h>

/// A curve of a sketch, whose ends may be bound to point elements. A new curve has none.
class ZUK_EXPORT ZUKI2DCurve : public QVDCurve2D
{
    ZUK_INTERFACE(ZUKI2DCurve, QVDCurve2D);

public:
    /// The bound point, or null. These never create one.
    virtual ZUKI2DPoint_var GetStartPoint() = 0;
    virtual ZUKI2DPoint_var GetEndPoint() = 0;

    /// The bound point, made at that end when there is none.
    virtual ZUKI2DPoint_var MakeStartPoint() = 0;
    virtual ZUKI2DPoint_var MakeEndPoint() = 0;

    /// Retrims the curve at the foot of `position`, and gives the end's point, moved or made there. When one end passes
    /// the other the curve's sense reverses; an end that would land on the other stays where it is, except
    /// that the end of a parabola or a hyperbola makes way for the start as long as it has no point.
    virtual ZUKI2DPoint_var CreateStartPoint(const double position[2]) = 0;
    virtual ZUKI2DPoint_var CreateEndPoint(const double position[2]) = 0;

    /// Binds a point of the same sketch, which other curves may share; nothing moves. A replaced point that nothing
    /// else uses leaves the sketch. `options` is reserved.
    virtual HRESULT SetStartPoint(ZUKBaseUnknown* point, int options = 0) = 0;
    virtual HRESULT SetEndPoint(ZUKBaseUnknown* point, int options = 0) = 0;

    /// For a curve that is cut into pieces: their number, and for an index from 1 that piece's two parameters.
    /// `S_FALSE` for an uncut one.
    virtual HRESULT GetPieceLimits(int index, int* count, double limits[2]) = 0;
};

using ZUKI2DCurve_var = ZUKHandle<ZUKI2DCurve>;
