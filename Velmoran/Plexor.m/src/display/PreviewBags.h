/// The groups in which a preview sorts its figures by style.
#pragma once

#include <ZUKBagRep.h>
#include <ZUKSketcherSettings.h>

namespace plexor
{

/// The colour that the pending curve will have in the sketch.
inline ZUKColor CurveColor(const ZUKSketcherSettings& settings)
{
    return settings.GetDiagnosticColor(ZUKSktDiagnosticState::None).value_or(ZUKColor{255, 255, 255});
}

/// A new child of `root` that forces its colour, and whatever `alsoInherited` names, on its own children.
inline ZUK2DBagRep& AddColoredBag(ZUK2DBagRep& root, const ZUKColor& color, unsigned int alsoInherited = 0)
{
    auto& bag = root.AddNew<ZUK2DBagRep>();
    bag.SetInheritanceMode(ZUKRep::InheritColor | alsoInherited);
    bag.SetColorRGBA(color);
    return bag;
}

/// A new child of `root` for the pending curve itself.
inline ZUK2DBagRep& AddCurveBag(ZUK2DBagRep& root, const ZUKSketcherSettings& settings)
{
    ZUK2DBagRep& bag = AddColoredBag(root, CurveColor(settings), ZUKRep::InheritThickness);
    bag.SetThickness(2);
    return bag;
}

} // namespace plexor
