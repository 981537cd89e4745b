/// The representations of one simple figure. They keep their points in single precision.
#pragma once

#include <ZUKRep.h>

// Holds a point with its symbol, or the two ends of a line, for the DrawShading that each class
// overrides. The 2D figures convert their points once, on construction, and have no setters; the
// 3D point is placed and changed afterwards.
class ZUK_EXPORT ZUK2DPointRep : public ZUK2DRep
{
    ZUK_CLASS(ZUK2DPointRep, ZUK2DRep);

public:
    ZUK2DPointRep(const ZUKMathPoint2D& point, ZUKSymbolType symbol) : _Point(point), _Symbol(symbol) {}

    void DrawShading(ZUKRender& render, int mode) override;

private:
    ZUKMathPoint2Df _Point;
    ZUKSymbolType _Symbol;
};

class ZUK_EXPORT ZUK2DLineRep : public ZUK2DRep
{
    ZUK_CLASS(ZUK2DLineRep, ZUK2DRep);

public:
    ZUK2DLineRep(const ZUKMathPoint2D& start, const ZUKMathPoint2D& end)
        : _Ends{ZUKMathPoint2Df(start), ZUKMathPoint2Df(end)}
    {
    }

    void DrawShading(ZUKRender& render, int mode) override;

private:
    ZUKMathPoint2Df _Ends[2];
};

// Built without arguments: Modify gives it its place, and it is a cross until SetSymbol says
// otherwise.
class ZUK_EXPORT ZUK3DPointRep : public ZUK3DRep
{
    ZUK_CLASS(ZUK3DPointRep, ZUK3DRep);

public:
    const ZUKMathPointf& GetPoint() const { return _Point; }
    // Only stores the point; the symbol stays, and the call itself asks for no redraw.
    void Modify(const ZUKMathPointf& point) { _Point = point; }
    void SetSymbol(ZUKSymbolType symbol) { _Symbol = symbol; }

    void DrawShading(ZUKRender& render, int mode) override;

private:
    ZUKMathPointf _Point;
    ZUKSymbolType _Symbol = ZUKSymbolType::Cross;
};
