/*
 * Turns the sketching assistant's current candidate into one piece of text: its position, the
 * kinds of constraint with the geometry they refer to, and whether it is active. Combined
 * candidates are taken apart recursively. Describing may give a name to nameless geometry, so
 * these functions change the names they are handed.
 */
#include "Printing.h"

#include "ElementNames.h"
#include "Statement.h"

#include <ZUKSketchingAssistant.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintToolbox.h>

namespace plexor
{

namespace
{

// The words follow the order of the enum, counted from OnReferenceLine. A kind before that gives a
// negative difference, which becomes a huge index in the unsigned type and so ends as `unknown`,
// like one past the table.
std::string KindWord(ZUKSktConstraintType kind)
{
    constexpr const char* Words[] = {"reference-line",   "parameter",      "combined",  "free",
                                     "align-horizontal", "align-vertical", "normal",    "on-support",
                                     "on-curve",         "perpendicular",  "parallel",  "internal",
                                     "tangent",          "middle",         "end-point", "coincident"};
    const auto index =
        static_cast<std::size_t>(static_cast<int>(kind) - static_cast<int>(ZUKSktConstraintType::OnReferenceLine));
    return index < std::size(Words) ? Words[index] : "unknown";
}

/// " KIND:PARENT"; for a combined candidate, that of each part.
std::string Describe(const ZUKSktConstraint& candidate, ElementNames& names)
{
    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    if (ZUKSktConstraintToolbox::GetCstParts(candidate, first.Out(), second.Out()) == S_OK)
    {
        // A statement of its own, because the operands of `+` may be evaluated in either order,
        // and the first part must be the first to take a new name.
        const std::string text = Describe(*first, names);
        return text + Describe(*second, names);
    }

    ZUKBaseUnknown_var access;
    ZUKBaseUnknown_var parent;
    ZUKBaseUnknown_var third;
    candidate.GetElements(access.Out(), parent.Out(), third.Out());
    auto* geometry = ZUKSysDynamicCast<SketchGeometry>(parent);
    // A parent that is no sketch geometry is left out, and the kind stands alone.
    return ' ' + KindWord(candidate.GetType()) + (geometry ? ':' + names.Of(*geometry) : "");
}

} // namespace

std::string DescribeValuation(ZUKSketchingAssistant* assistant, ElementNames& names)
{
    ZUKHandle<ZUKSktConstraint> candidate;
    if (!assistant || assistant->GetModel().GetValuationCst(*candidate.Out()) != S_OK)
        return "none";

    const Vec2 position = candidate->GetPosition();
    return Formatted(position.x()) + ' ' + Formatted(position.y()) + Describe(*candidate, names) +
           (candidate->IsActive() == S_OK ? "" : " inactive");
}

} // namespace plexor
