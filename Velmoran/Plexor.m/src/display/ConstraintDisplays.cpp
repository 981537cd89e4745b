/// The display of each class of candidate constraint.

#include "constraints/Candidates.h"
#include "display/VisuTrace.h"
#include "display/ZUKSktConstraintStdVisu.h"

#include <ZUKBasicReps.h>
#include <ZUKSktCstSymbolRep.h>

using namespace plexor;

/// The coincidence symbol beside the shape's point.
class ZUKSktCoincPointExtIVisu : public ZUKSktConstraintStdVisu
{
    ZUK_DATA_EXTENSION(ZUKSktCoincPointExtIVisu, ZUKSktConstraintStdVisu, "ZUKSktCoincidentPoint");

public:
    ZUKRep* BuildRep() override;
};

/// The point-on-curve symbol, and the curve carried on up to the point.
class ZUKSktCoincidentCurve2DVisu : public ZUKSktConstraintStdVisu
{
    ZUK_DATA_EXTENSION(ZUKSktCoincidentCurve2DVisu, ZUKSktConstraintStdVisu, "ZUKSktCoincidentCurve");

public:
    ZUKRep* BuildRep() override;
};

/// The displays of both parts. A value parameter has none.
class ZUKSktCombinedCstExtIVisu : public ZUKSktConstraintStdVisu
{
    ZUK_DATA_EXTENSION(ZUKSktCombinedCstExtIVisu, ZUKSktConstraintStdVisu, "ZUKSktCombinedConstraint");

public:
    ZUKRep* BuildRep() override;
    /// The parts' representations are handed over with the whole.
    void UnreferenceRep() override;
};

/// Whatever suits the kind of the candidate and the kinds of its two elements.
class ZUKSktLineicConstraintVisu2D : public ZUKSktConstraintStdVisu
{
    // Five classes of constraint share this display, which tells its cases apart by the
    // candidate's type and by what its elements turn out to be.
    ZUK_DATA_EXTENSION(ZUKSktLineicConstraintVisu2D, ZUKSktConstraintStdVisu, "ZUKSktLineicConstraint",
                       "ZUKSktCircularConstraint", "ZUKSktEllipticConstraint", "ZUKSktParabolicConstraint",
                       "ZUKSktHyperbolicConstraint");

public:
    ZUKRep* BuildRep() override;

private:
    /// For a parent that is a point, or that counts by its centre.
    Rep CreatePointParentRep(IUnknown* access, IUnknown* model, ZUKSktConstraintType kind) const;
    // For the parents that CreatePointParentRep leaves without a representation.
    Rep CreateCurveParentRep(IUnknown* access, IUnknown* model, ZUKSktConstraintType kind) const;
};

/// A dotted line from the point that the shape's point is aligned with.
class ZUKSktCalloutCstExtIVisu : public ZUKSktConstraintStdVisu
{
    ZUK_DATA_EXTENSION(ZUKSktCalloutCstExtIVisu, ZUKSktConstraintStdVisu, "ZUKSktCalloutConstraint");

public:
    ZUKRep* BuildRep() override;
};

// The combined display reaches the displays of its parts through this interface, without knowing
// their classes.
ZUK_IMPLEMENTS(ZUKSktCoincPointExtIVisu, ZUKI2DGeoVisu);
ZUK_IMPLEMENTS(ZUKSktCoincidentCurve2DVisu, ZUKI2DGeoVisu);
ZUK_IMPLEMENTS(ZUKSktCombinedCstExtIVisu, ZUKI2DGeoVisu);
ZUK_IMPLEMENTS(ZUKSktLineicConstraintVisu2D, ZUKI2DGeoVisu);
ZUK_IMPLEMENTS(ZUKSktCalloutCstExtIVisu, ZUKI2DGeoVisu);

namespace
{

using Kind = ZUKSktConstraintType;

/// In screen millimetres: clear of the cursor, and opposite its readout.
constexpr Vec2 SymbolOffset(-3, 3);

ZUKGraphicOwner<ZUK2DLineRep> MakeDottedLine(Vec2 start, Vec2 end)
{
    auto line = ZUKNewGraphic<ZUK2DLineRep>(start, end);
    line->SetLineType(ZUKLineType::Dotted);
    return line;
}

/// The whole length of a sketch axis; null for any other element.
ZUKGraphicOwner<ZUK2DLineRep> MakeLongAxis(const IUnknown* element)
{
    const bool horizontal = element && element->IsAKindOf("2DAxis_HDirection");
    if (!horizontal && !(element && element->IsAKindOf("2DAxis_VDirection")))
        return nullptr;

    // The line runs through the sketch origin and reaches equally far both ways. With an infinite
    // value of L, the horizontal axis goes from (-2L, 0) to (2L, 0).
    const Vec2 reach = 2 * Tolerances::GetInfinite() * (horizontal ? Vec2(1, 0) : Vec2(0, 1));
    auto line = MakeDottedLine(-reach, reach);
    line->SetBoundingElement(ZUK2DBoundingBox::Infinite());
    return line;
}

} // namespace

ZUKRep* ZUKSktCoincPointExtIVisu::BuildRep()
{
    auto symbol = ZUKNewGraphic<ZUKSktCstSymbolRep>();
    // When the access has no readable point, the symbol is returned without its figure, where the
    // other displays here return null.
    if (const auto point = ReadPoint(ElementsOf(GetCandidate()).access))
        symbol->CreateCoincidenceSymbol(point->data(), SymbolOffset.data(), IsUnauthorized());
    return symbol.release();
}

ZUKRep* ZUKSktCoincidentCurve2DVisu::BuildRep()
{
    ZUK_TRACE(visuTrace, "ZUKCspCoincidentCurveVisu2D::BuildRep\n");
    const ZUKSktConstraint& candidate = GetCandidate();
    const CandidateElements elements = ElementsOf(candidate);
    if (!ZUKQuery<QVDPoint2D>(elements.access))
        return nullptr;

    const Vec2 position = candidate.GetPosition();
    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    // MakeLongAxis gives null for a parent that is not a sketch axis, so this adds a line only for
    // a candidate supported by one of the two axes.
    if (candidate.GetType() == Kind::OnSupport)
        bag->AddChild(MakeLongAxis(elements.parent));
    // The extension and the symbol both use the candidate's position, not the coordinates of the
    // access, which was only tested for its interface.
    bag->AddChild(CreateExtensionRep(position, elements.parent));
    bag->AddNew<ZUKSktCstSymbolRep>().CreateCurveCoincidenceSymbol(position.data(), SymbolOffset.data(),
                                                                   IsUnauthorized());
    return bag.release();
}

ZUKRep* ZUKSktCombinedCstExtIVisu::BuildRep()
{
    auto bag = ZUKNewGraphic<ZUK2DBagRep>();
    for (const ZUKHandle<ZUKSktConstraint>& part : PartsOf(GetCandidate()))
    {
        const auto visu = ZUKQuery<ZUKI2DGeoVisu>(part);
        // The representation comes from the part's own display through GetRep, so nothing is built
        // twice here. A part without a display, or whose display gives null, is passed over.
        if (ZUKRep* const rep = visu ? visu->GetRep() : nullptr)
            bag->AddChild(*rep);
    }
    // One displayed part is enough: a value parameter beside a coincidence leaves a bag with one
    // child. With no child the bag is dropped and null is returned.
    return bag->GetChildren()->empty() ? nullptr : bag.release();
}

void ZUKSktCombinedCstExtIVisu::UnreferenceRep()
{
    // The parts are released before the whole. They are found by the same query as in BuildRep,
    // and a display is told even if it had given no representation.
    for (const ZUKHandle<ZUKSktConstraint>& part : PartsOf(GetCandidate()))
    {
        if (const auto visu = ZUKQuery<ZUKI2DGeoVisu>(part))
            visu->UnreferenceRep();
    }
    ZUKExtIVisu::UnreferenceRep();
}

ZUKRep* ZUKSktLineicConstraintVisu2D::BuildRep()
{
    const Kind kind = GetCandidate().GetType();
    const CandidateElements elements = ElementsOf(GetCandidate());
    if (kind == Kind::Internal || !elements.parent)
        return nullptr;

    // The curve route is taken whenever the point route gives null. That includes a parent that is
    // a point but for which CreateConcentricRep built nothing.
    Rep rep = CreatePointParentRep(elements.access, elements.parent, kind);
    return (rep ? std::move(rep) : CreateCurveParentRep(elements.access, elements.parent, kind)).release();
}

ZUKSktConstraintStdVisu::Rep ZUKSktLineicConstraintVisu2D::CreatePointParentRep(IUnknown* access, IUnknown* model,
                                                                                Kind kind) const
{
    // The data is read first because an access of a shape answers every geometry interface, so the
    // query alone would not prove that the parent is a point.
    if (ReadPoint(model))
        return CreateConcentricRep(ZUKQuery<QVDPoint2D>(model), access, kind);
    // Only an alignment counts a curve by its centre. Any other kind of constraint on the same
    // curve returns null here and goes on to CreateCurveParentRep.
    if (kind != Kind::HorizontalAlignment && kind != Kind::VerticalAlignment)
        return nullptr;
    const auto centre = ReadPointOrCentre(model);
    return centre ? ZUKNewGraphic<ZUK2DLineRep>(*centre, GetCandidate().GetPosition()) : nullptr;
}

ZUKSktConstraintStdVisu::Rep ZUKSktLineicConstraintVisu2D::CreateCurveParentRep(IUnknown* access, IUnknown* model,
                                                                                Kind kind) const
{
    // Two kinds of nothing are kept apart. An empty optional passes the elements on to the next
    // function, while an optional that holds a null representation ends the search with nothing to
    // show. Testing the representation itself would lose that difference.
    std::optional<Rep> rep = CreateCurveCurveCstRep(access, model, kind, GetCandidate().GetPosition());
    if (!rep)
        rep = CreateLineEllipseCstRep(access, model, kind);
    if (!rep)
        rep = CreateLineParabolaCstRep(access, model, kind);
    if (!rep)
        rep = CreateLineHyperbolaCstRep(access, model, kind);
    if (rep)
        return std::move(*rep);

    // Reached only when none of the functions above took the pair. The access has to read as a
    // real line, hence parent::As, while for the parent the curve interface is enough.
    const auto line = parent::As<QVDLine2D>(access);
    const auto curve = ZUKQuery<QVDCurve2D>(model);
    return line && curve ? CreateLineCrvCstRep(line, curve, kind) : nullptr;
}

ZUKRep* ZUKSktCalloutCstExtIVisu::BuildRep()
{
    // The dotted line starts at the origin of the locus, so that origin has to be the point
    // aligned with. Without a locus or a readable point there is no display.
    const std::optional<Line2> locus = GetLineLocus();
    const auto point = ReadPoint(ElementsOf(GetCandidate()).access);
    return locus && point ? MakeDottedLine(locus->origin, *point).release() : nullptr;
}
