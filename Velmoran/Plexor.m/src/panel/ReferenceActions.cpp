/*
 * Carries out the menu items that choose or drop the line from which an angle or a direction is
 * measured. Two of the actions hold an angle parameter and end in MeasureFrom, with the picked
 * line or with the horizontal; the third passes its line, or null, to the agent's current shape.
 * AddItemTo decides how the item appears, and Execute makes the change.
 */
#include "panel/ReferenceActions.h"

#include "constraints/queries/ElementGeometry.h"
#include "panel/ParameterValue.h"

#include <ZUKISktGripPointModifier.h>
#include <ZUKISktSmartGeomGPModifier.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKSktAssistantToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktSetAngleRefAction, ZUKISktMenuVisu);
ZUK_IMPLEMENTS(ZUKSktResetAngleRefAction, ZUKISktMenuVisu);
ZUK_IMPLEMENTS(ZUKSktSetDirGPRefAction, ZUKISktMenuVisu);

namespace
{

/// An angle that can no longer change keeps its reference too.
bool CanChange(ZUKSktAngleParam& angle)
{
    // The test is itself an assignment: the angle gets its own value again, or 0 if it has none,
    // with the Undefined status.
    return angle.Assign(ValueOf(&angle).value_or(0), ZUKISktParameter::Status::Undefined) == S_OK;
}

HRESULT MeasureFrom(ZUKSktAngleParam& angle, Vec2 direction, IUnknown* line)
{
    // The direction goes first, and if it is refused the reference line is left as it was.
    return angle.SetRefOriginAndVector(nullptr, direction.data()) == S_OK ? angle.SetRefLine(line) : E_FAIL;
}

/// Whether the current grip point's direction is known to be measured from the horizontal.
bool LacksReference(ZUKSketchingAssistant& agent)
{
    ZUKHandle<QVDLine2D> reference;
    // A failed query answers false, so the reset item stays enabled when the state is unknown.
    return ZUKSktAssistantToolbox::GetCurrentGPModifiers(agent, nullptr, nullptr, reference.Out()) == S_OK &&
           !reference;
}

} // namespace

HRESULT ZUKSktSetAngleRefAction::AddItemTo(ZUKDialog& menu)
{
    // CanChange assigns to the angle, so it comes second and is skipped when the reference is no
    // line.
    return AppendItem(menu, "AngleRef", ZUKQuery<QVDLine2D>(_Reference) && CanChange(*_Angle));
}

HRESULT ZUKSktSetAngleRefAction::Execute()
{
    const auto line = ReadLine(_Reference);
    return line ? MeasureFrom(*_Angle, line->dir, _Reference) : line.result;
}

HRESULT ZUKSktResetAngleRefAction::AddItemTo(ZUKDialog& menu)
{
    return AppendItem(menu, "AngleReset",
                      ZUKAsk<IUnknown>(&ZUKSktAngleParam::GetRefLine, _Angle) && CanChange(*_Angle));
}

HRESULT ZUKSktResetAngleRefAction::Execute()
{
    // The vector (1, 0) is the horizontal, and the null replaces the former line.
    return MeasureFrom(*_Angle, {1, 0}, nullptr);
}

HRESULT ZUKSktSetDirGPRefAction::AddItemTo(ZUKDialog& menu)
{
    int modifiers = 0;
    const HRESULT result = ZUKSktAssistantToolbox::GetCurrentGPModifiers(_Agent, &modifiers, nullptr, nullptr);
    // Without the direction flag no item is added, yet the answer is still the status of the
    // query.
    if (result != S_OK || (modifiers & ZUKISktGripPointModifier::DirectionReference) == 0)
        return result;
    if (const auto shape = ZUKAsk<ZUKISktSmartGeomGPModifier>(&ZUKSketchingAssistant::GetCurrentElem, _Agent); !shape)
        return shape.result;
    return _Line ? AppendItem(menu, "SetGPAngleRef", true)
                 : AppendItem(menu, "ResetGPAngleRef", !LacksReference(_Agent));
}

HRESULT ZUKSktSetDirGPRefAction::Execute()
{
    const auto shape = ZUKAsk<ZUKISktSmartGeomGPModifier>(&ZUKSketchingAssistant::GetCurrentElem, _Agent);
    return shape ? shape->SetDirectionRef(_Line) : shape.result;
}
