/*
 * Offers menu items that copy a measure of the picked element into a value parameter. The measure
 * is taken once, when the item is added to the menu, and kept in `_Value`; choosing the item
 * assigns that stored number and, if the current grip point uses the parameter, applies it at
 * once.
 */
#include "panel/ZUKSktCopyParamAction.h"

#include "constraints/queries/ElementGeometry.h"
#include "core/RelatedParameters.h"

#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktCopyLenRadAction, ZUKISktMenuVisu);
ZUK_IMPLEMENTS(ZUKSktCopy3PtsCirRadAction, ZUKISktMenuVisu);

namespace
{

std::optional<double> RadiusOf(IUnknown& element)
{
    const auto circle = ReadCircle(&element);
    return circle ? std::optional(circle->radius) : std::nullopt;
}

} // namespace

HRESULT ZUKSktCopyParamAction::AddItemTo(ZUKDialog& menu)
{
    const auto value = ComputeValue(*_Parent);
    _Value = value.value_or(0);
    // A trial assignment finds out whether the parameter takes the value. Its status is
    // `Undefined`, so the value does not count as typed until `Execute` runs.
    return AppendItem(menu, GetResourceKey(),
                      value && _Parameter->Assign(*value, ZUKISktParameter::Status::Undefined) == S_OK);
}

HRESULT ZUKSktCopyParamAction::Execute()
{
    if (const HRESULT result = _Parameter->Assign(_Value, ZUKISktParameter::Status::Typed); FAILED(result))
        return result;
    const auto shape = ZUKAsk<ZUKIGripPointGeometry>(&ZUKSketchingAssistant::GetCurrentElem, _Agent);
    if (!shape)
        return shape.result;

    // A value for a later grip point waits for it.
    int gripPoint = 0;
    const HRESULT result = shape->GetCurrentGP(&gripPoint);
    if (result != S_OK || !RelatedParameters(*shape, gripPoint).Contains(_Parameter))
        return result;
    _Parameter->UpdatePosition(_Agent.GetModel().GetDecodedPos());
    return ZUKSktAssistantToolbox::ValuateFromDOF2(_Agent, *_Parameter, 0);
}

std::optional<double> ZUKSktCopyLenRadAction::ComputeValue(IUnknown& parent) const
{
    if (!IsLength())
        return RadiusOf(parent);

    const auto ends = ReadEnds(&parent);
    // The line test keeps out other curves with two ends, whose end distance is not their length.
    if (!ZUKQuery<QVDLine2D>(&parent) || !ends)
        return std::nullopt;
    // Ends at (0, 0) and (30, 40) are 50 apart: `Length` gets 50, `SymmetricLength` 25.
    return Distance(ends->start, ends->end) / (_Kind == ZUKSktLenRadKind::SymmetricLength ? 2 : 1);
}

std::optional<double> ZUKSktCopy3PtsCirRadAction::ComputeValue(IUnknown& parent) const
{
    return RadiusOf(parent);
}
