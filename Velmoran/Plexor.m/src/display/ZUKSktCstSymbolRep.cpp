/*
 * Builds the 2D symbols that mark sketch constraints and draws them as one representation. The
 * symbol creators go through SetSymbol, which throws away the former figures and restarts the
 * bounding box, while CreatePosition adds a readout to what is there. When a creation is flagged
 * unauthorized, a second primitive is placed beside the symbol and its box is added. The order
 * matters, since SetSymbol would also delete a mark or readout made before it.
 */
#include <ZUKSktCstSymbolRep.h>

#include "display/SymbolPrimitives.h"
#include "display/ZUKSkt2DPositionGP.h"

#include <ZUKRender.h>

using namespace plexor;

namespace
{

// In screen millimetres.
constexpr float CursorSize = 3.25F;
constexpr float ErrorCursorSize = 2;
constexpr float CoincidenceSize = 1.5F;
constexpr float TangentSize = 6;
constexpr float PerpendicularSize = 2.5F;
constexpr float FontOwnSize = 0;

using Kind = ZUKSktCoincidenceKind;

/// An argument in single precision, which stays null if it was: the primitives report what is missing.
class Floats
{
public:
    // The choice is made on the pointer before Vec2f reads it, so a null argument is not
    // dereferenced.
    explicit Floats(const double* coords) : _Given(coords != nullptr), _Value(coords ? Vec2f(coords) : Vec2f()) {}

    // The pointer leads into this object, so a temporary serves only until the end of the full
    // expression, which covers the call to ZUKNewGraphic.
    operator const float*() const { return _Given ? _Value.data() : nullptr; }

private:
    bool _Given;
    Vec2f _Value;
};

Vec2 DirectionOf(const ZUKSktStandardCstGP& symbol)
{
    Vec2f direction;
    symbol.GetDirection(direction.data());
    return Vec2(direction);
}

ZUK2DBoundingBox BoxOf(const ZUKSktStandardCstGP& primitive)
{
    return {primitive.GetPosition(), primitive.GetSize()};
}

} // namespace

ZUKSktCstSymbolRep::ZUKSktCstSymbolRep() = default;
ZUKSktCstSymbolRep::~ZUKSktCstSymbolRep() = default;

void ZUKSktCstSymbolRep::CreateCursor(const double position[2])
{
    SetSymbol(ZUKNewGraphic<ZUKSktCursorGP>(Floats(position), CursorSize));
}

void ZUKSktCstSymbolRep::CreateErrorCursor(const double position[2])
{
    SetSymbol(ZUKNewGraphic<ZUKSktErrorCursorGP>(Floats(position), ErrorCursorSize));
}

void ZUKSktCstSymbolRep::CreateCocentricSymbol(const double position[2], const double* offset,
                                               unsigned char unauthorized)
{
    CreateCircles(Kind::Concentricity, position, offset, unauthorized);
}

void ZUKSktCstSymbolRep::CreateCoincidenceSymbol(const double position[2], const double* offset,
                                                 unsigned char unauthorized)
{
    CreateCircles(Kind::Coincidence, position, offset, unauthorized);
}

void ZUKSktCstSymbolRep::CreateCurveCoincidenceSymbol(const double position[2], const double* offset,
                                                      unsigned char unauthorized)
{
    CreateCircles(Kind::CurveCoincidence, position, offset, unauthorized);
}

void ZUKSktCstSymbolRep::CreateTangentSymbol(const double position[2], const double direction[2],
                                             unsigned char unauthorized)
{
    SetSymbol(ZUKNewGraphic<ZUKSktTangentGP>(Floats(position), Floats(direction), TangentSize));
    if (!unauthorized)
        return;

    const Vec2 along = DirectionOf(*_Symbol);
    // Both components become negative or zero, whichever way the tangent points. A direction of
    // (1, 0) gives (-1, 0), and CreateUnauthorizedCreationSymbol then turns this and (0, 2) into
    // the offsets (0, 1) and (1, 3).
    const Vec2 aside(-std::abs(along.x()), -std::abs(along.y()));
    CreateUnauthorizedCreationSymbol(position, aside.data(), Vec2(0, 2).data());
}

void ZUKSktCstSymbolRep::CreateParallelSymbol(const double position[2], const double direction[2],
                                              unsigned char unauthorized)
{
    CreateTangentSymbol(position, direction, unauthorized);
}

void ZUKSktCstSymbolRep::CreatePerpendSymbol(const double first[2], const double corner[2], const double second[2],
                                             unsigned char unauthorized)
{
    SetSymbol(ZUKNewGraphic<ZUKSktPerpendicularGP>(Floats(first), Floats(corner), Floats(second), PerpendicularSize));
    if (!unauthorized)
        return;

    const Vec2 inward = DirectionOf(*_Symbol);
    // Each sign opposes its component, and zero counts as not positive. An inward direction of
    // (0.6, 0.8) gives the signs (-1, -1), hence the offsets (1.6, 1.8) and (0, 0).
    const Vec2 signs(inward.x() > 0 ? -1 : 1, inward.y() > 0 ? -1 : 1);
    CreateUnauthorizedCreationSymbol(corner, inward.data(), signs.data());
}

void ZUKSktCstSymbolRep::CreatePosition(const double position[2], const double* offset, const double values[2],
                                        unsigned int digits, ZUKAnchorPoint anchor)
{
    // CleanGP is not called here, so the current symbol and its mark stay.
    _Readout = ZUKNewGraphic<ZUKSkt2DPositionGP>(Floats(position), Floats(offset), values, static_cast<int>(digits),
                                                 anchor, FontOwnSize);
    SetBoundingElement(BoxOf(*_Readout));
}

void ZUKSktCstSymbolRep::DrawShading(ZUKRender& render, int mode)
{
    DrawWireframe(render, mode);
}

void ZUKSktCstSymbolRep::DrawWireframe(ZUKRender& render, int)
{
    // Without a symbol nothing is drawn, not even a readout that CreatePosition has made.
    if (!_Symbol || !render.ApplyAttributes(GetGraphicAttributeSet()))
        return;
    for (ZUKSktStandardCstGP* primitive : {_Symbol.get(), _UnauthorizedMark.get(), _Readout.get()})
    {
        if (primitive)
            primitive->Draw(render);
    }
}

void ZUKSktCstSymbolRep::CleanGP()
{
    _Symbol.reset();
    _UnauthorizedMark.reset();
    _Readout.reset();
}

void ZUKSktCstSymbolRep::SetSymbol(Primitive symbol)
{
    CleanGP();
    _Symbol = std::move(symbol);
    // The parameter has been moved from by now, so the box is read through the member, which must
    // not be null.
    SetBoundingElement(BoxOf(*_Symbol));
}

/// The three figures of two circles place their mark alike.
void ZUKSktCstSymbolRep::CreateCircles(Kind kind, const double position[2], const double* offset,
                                       unsigned char unauthorized)
{
    SetSymbol(ZUKNewGraphic<ZUKSktCoincidentGP>(Floats(position), kind, Floats(offset), CoincidenceSize));
    if (unauthorized)
        CreateUnauthorizedCreationSymbol(position, nullptr, offset);
}

void ZUKSktCstSymbolRep::CreateUnauthorizedCreationSymbol(const double position[2], const double* first,
                                                          const double* second)
{
    // One unit is added to both components of a given vector, while a null one yields (0, 0)
    // without the shift. For two circles with the offset (2, 3) the results are (0, 0) and (3, 4).
    const auto offset = [](const double* vector) { return vector ? Vec2f(vector) + Vec2f(1, 1) : Vec2f(); };
    _UnauthorizedMark =
        ZUKNewGraphic<ZUKSktUnautorizedGP>(Floats(position), offset(first).data(), offset(second).data());
    AddBoundingElement(BoxOf(*_UnauthorizedMark));
}
