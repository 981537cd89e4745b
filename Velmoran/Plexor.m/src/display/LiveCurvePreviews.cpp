/// The previews of the shapes whose curve the sketch shows already: they add its construction lines.
#include "Assertions.h"
#include "geometry/Planar.h"

#include <ZUKBagRep.h>
#include <ZUKBasicReps.h>
#include <ZUKISktStdAssistantVisu.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantEllipseCtrRds.h>
#include <ZUKSktAssistantHyperbolaFocus.h>
#include <ZUKSktAssistantParabolaFocus.h>
#include <ZUKSktConstraint.h>

using namespace plexor;

namespace plexor
{

/// Dotted lines and crosses in the assistant's colour.
class ConstructionPreview : public ZUKISktStdAssistantVisu
{
public:
    // Fill supplies the figures and this method the style. The output is cleared before anything
    // can fail, so after any result but S_OK from Fill the caller holds null, and the unfinished
    // bag is released with its owner.
    HRESULT BuildRep(ZUKSketchingAssistantModel& model, ZUK2DRep** rep) final
    {
        if (!rep)
            return E_UNEXPECTED;
        *rep = nullptr;
        const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
        if (!settings)
            return AssertOnPointer();

        auto bag = ZUKNewGraphic<ZUK2DBagRep>();
        if (const HRESULT result = Fill(model, *bag); result != S_OK)
            return result;

        // Colour and line type are passed down from the bag to its children, so Fill does not have
        // to style what it adds.
        bag->SetInheritanceMode(ZUKRep::InheritColor | ZUKRep::InheritLineType);
        bag->SetColorRGBA(settings->GetAssistantColor());
        bag->SetLineType(ZUKLineType::Dotted);
        *rep = bag.release();
        return S_OK;
    }

private:
    // S_OK means that the bag is to be shown. Any other result, even a success code, discards it
    // and is returned by BuildRep as it is.
    virtual HRESULT Fill(ZUKSketchingAssistantModel& model, ZUK2DBagRep& bag) = 0;
};

} // namespace plexor

/// The centre and the longer axis; once the minor radius is known, the foci with their lines to the pointer.
class ZUKSktAssistantEllipseVisu2D : public ConstructionPreview
{
    ZUK_CODE_EXTENSION(ZUKSktAssistantEllipseVisu2D, ZUKBaseUnknown, "ZUKSktAssistantEllipseCtrRds");

private:
    HRESULT Fill(ZUKSketchingAssistantModel& model, ZUK2DBagRep& bag) override;
};

/// The asymptotes, and the focus with its line to the centre.
class ZUKSktAssistantHyperbolaVisu2D : public ConstructionPreview
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantHyperbolaVisu2D, ZUKBaseUnknown, "ZUKSktAssistantHyperbolaFocus");

private:
    HRESULT Fill(ZUKSketchingAssistantModel& model, ZUK2DBagRep& bag) override;
};

/// The focus with its line to the apex.
class ZUKSktAssistantParabolaVisu2D : public ConstructionPreview
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantParabolaVisu2D, ZUKBaseUnknown, "ZUKSktAssistantParabolaFocus");

private:
    HRESULT Fill(ZUKSketchingAssistantModel& model, ZUK2DBagRep& bag) override;
};

ZUK_IMPLEMENTS(ZUKSktAssistantEllipseVisu2D, ZUKISktStdAssistantVisu);
ZUK_IMPLEMENTS(ZUKSktAssistantHyperbolaVisu2D, ZUKISktStdAssistantVisu);
ZUK_IMPLEMENTS(ZUKSktAssistantParabolaVisu2D, ZUKISktStdAssistantVisu);

HRESULT ZUKSktAssistantEllipseVisu2D::Fill(ZUKSketchingAssistantModel& model, ZUK2DBagRep& bag)
{
    ZUKHandle<ZUKSktConstraint> candidate;
    // The candidate's position is needed for the lines to the foci, so without a candidate there
    // is no preview at all.
    if (const HRESULT result = model.GetValuationCst(*candidate.Out()); result != S_OK)
        return result;

    Vec2 centre;
    Vec2 majorEnd;
    Vec2 minorEnd;
    Vec2 foci[2];
    int minorLonger = 0;
    // S_OK means that the foci are filled in. Another success code still gives the centre and the
    // ends of the axes, and a failure gives nothing to draw.
    const HRESULT result = ZUKSysDynamicCast<ZUKSktAssistantEllipseCtrRds>(this)->GetAssistantEllipseData(
        centre.data(), majorEnd.data(), minorEnd.data(), foci[0].data(), foci[1].data(), &minorLonger);
    if (FAILED(result))
        return result;

    // The opposite end is the mirror image through the centre: with the centre at (10, 0) and an
    // end at (14, 0), it is (6, 0).
    const Vec2 end = minorLonger != 0 ? minorEnd : majorEnd;
    bag.AddNew<ZUK2DPointRep>(centre, ZUKSymbolType::Cross);
    bag.AddNew<ZUK2DLineRep>(end, 2 * centre - end);
    // Returning S_OK rather than the partial result keeps the cross and the axis, since BuildRep
    // would discard the bag otherwise.
    if (result != S_OK)
        return S_OK;

    for (const Vec2 focus : foci)
        bag.AddNew<ZUK2DPointRep>(focus, ZUKSymbolType::Cross);
    for (const Vec2 focus : foci)
        bag.AddNew<ZUK2DLineRep>(candidate->GetPosition(), focus);
    return S_OK;
}

HRESULT ZUKSktAssistantHyperbolaVisu2D::Fill(ZUKSketchingAssistantModel&, ZUK2DBagRep& bag)
{
    Vec2 focus;
    Vec2 centre;
    double excentricity = 0;
    const auto* shape = ZUKSysDynamicCast<ZUKSktAssistantHyperbolaFocus>(this);
    // Here a partial result is not used: anything but S_OK becomes a failure, and no preview
    // appears.
    if (shape->GetAssistantHyperbolaData(focus.data(), centre.data(), &excentricity) != S_OK)
        return E_FAIL;

    // Asymptotes need a direction, which is missing when centre and focus coincide, and an
    // excentricity above 1, which also keeps the square root real. Failing that, the focus and its
    // line are still drawn.
    if (const std::optional<Vec2> axis = DirectionBetween(centre, focus); axis && excentricity > 1)
    {
        // This is the slope of the asymptotes against the axis. For an excentricity of 1.25 the
        // root of 0.5625 is 0.75, so an axis along (1, 0) gives the directions (1, -0.75) and (1,
        // 0.75).
        const Vec2 aside = std::sqrt(Square(excentricity) - 1) * Perpendicular(*axis);
        // Each line starts at the centre and runs only towards the side of the focus.
        for (const Vec2 asymptote : {*axis - aside, *axis + aside})
            bag.AddNew<ZUK2DLineRep>(centre, centre + Tolerances::GetInfinite() * asymptote);
    }
    bag.AddNew<ZUK2DLineRep>(focus, centre);
    bag.AddNew<ZUK2DPointRep>(focus, ZUKSymbolType::Cross);
    return S_OK;
}

HRESULT ZUKSktAssistantParabolaVisu2D::Fill(ZUKSketchingAssistantModel&, ZUK2DBagRep& bag)
{
    Vec2 focus;
    Vec2 apex;
    const auto* shape = ZUKSysDynamicCast<ZUKSktAssistantParabolaFocus>(this);
    // As for the hyperbola, a partial result counts as a failure.
    if (shape->GetAssistantParabolaData(focus.data(), apex.data()) != S_OK)
        return E_FAIL;

    bag.AddNew<ZUK2DLineRep>(focus, apex);
    bag.AddNew<ZUK2DPointRep>(focus, ZUKSymbolType::Cross);
    return S_OK;
}
