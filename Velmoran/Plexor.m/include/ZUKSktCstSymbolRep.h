#pragma once

#include <ZUKRep.h>

class ZUKSktStandardCstGP;
enum class ZUKSktCoincidenceKind;

/// One symbol of the assistance, of a constant size on screen: a cursor or a constraint symbol, with an optional mark
/// saying that the constraint may not be created, and an optional readout of coordinates.
///
/// Positions and directions are in the plane of the representation, offsets in screen millimetres. Each operation that
/// makes a symbol drops the previous one with its mark and its readout. A non-zero `unauthorized` adds the mark.
class ZUK_EXPORT ZUKSktCstSymbolRep : public ZUK2DRep
{
    ZUK_CLASS(ZUKSktCstSymbolRep, ZUK2DRep);

public:
    ZUKSktCstSymbolRep();
    ~ZUKSktCstSymbolRep() override;

    void CreateCursor(const double position[2]);
    void CreateErrorCursor(const double position[2]);

    /// `offset` may be null.
    void CreateCocentricSymbol(const double position[2], const double* offset, unsigned char unauthorized);
    void CreateCoincidenceSymbol(const double position[2], const double* offset, unsigned char unauthorized);
    void CreateCurveCoincidenceSymbol(const double position[2], const double* offset, unsigned char unauthorized);

    /// Both make the same figure: two strokes along a unit direction.
    void CreateTangentSymbol(const double position[2], const double direction[2], unsigned char unauthorized);
    void CreateParallelSymbol(const double position[2], const double direction[2], unsigned char unauthorized);

    /// The right-angle mark in a corner, given a point on each leg.
    void CreatePerpendSymbol(const double first[2], const double corner[2], const double second[2],
                             unsigned char unauthorized);

    /// Shows two lengths beside the position, with the precision of `digits` decimals in model units. Replaces only the
    /// readout, which is not drawn without a symbol. `offset` may be null.
    void CreatePosition(const double position[2], const double* offset, const double values[2], unsigned int digits,
                        ZUKAnchorPoint anchor);

    void DrawShading(ZUKRender& render, int mode) override;
    void DrawWireframe(ZUKRender& render, int mode);

protected:
    void CleanGP();

private:
    using Primitive = ZUKGraphicOwner<ZUKSktStandardCstGP>;

    void SetSymbol(Primitive symbol);
    void CreateCircles(ZUKSktCoincidenceKind kind, const double position[2], const double* offset,
                       unsigned char unauthorized);
    /// Each vector that is given moves the mark by itself plus (1, 1), in units of the mark's size.
    void CreateUnauthorizedCreationSymbol(const double position[2], const double* first, const double* second);

    Primitive _Symbol;
    Primitive _UnauthorizedMark;
    Primitive _Readout;
};
