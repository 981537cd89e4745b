/*
 * Fills and runs the two menu items that act on the locked constraint of the assistant's model.
 * The create item asks the current shape for a candidate while the menu is built, drops it when
 * its position or the existing lock rules it out, and keeps the rest for Execute, so AddItemTo has
 * to run first. The reset item turns an imposed value back into a computed one, renews the
 * constraint array and restores the lock that the shape itself requires.
 */
#include "panel/ConstraintActions.h"

#include "constraints/Candidates.h"
#include "core/RelatedParameters.h"
#include "panel/ParameterValue.h"

#include <ZUKISketchingElement.h>
#include <ZUKISketchingManager.h>
#include <ZUKISktParamModifier.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktConstraintManager.h>
#include <ZUKSktEditorToolbox.h>

#include <algorithm>

using namespace plexor;
using Status = ZUKISktParameter::Status;

ZUK_IMPLEMENTS(ZUKSktCreateCstAction, ZUKISktMenuVisu);
ZUK_IMPLEMENTS(ZUKSktResetCstAction, ZUKISktMenuVisu);

namespace
{

// The text becomes the item's name, under which its title and help are looked up. A type outside
// the table still gets an item, named Type_Error.
const char* KeyOf(ZUK2DCstType type)
{
    using enum ZUK2DCstType;
    constexpr std::pair<ZUK2DCstType, const char*> keys[] = {{Concentric, "Concentric"},
                                                             {Parallel, "Parallel"},
                                                             {Perpendicular, "Perpendicular"},
                                                             {On, "On"},
                                                             {Tangent, "Tangent"},
                                                             {Limits, "Limits"},
                                                             {Middle, "Middle"}};
    for (const auto& [code, key] : keys)
    {
        if (code == type)
            return key;
    }
    return "Type_Error";
}

// An object without the modifier interface, or whose mode cannot be read, counts as not constant.
bool IsConstant(const IUnknown* object)
{
    const auto modifier = ZUKQuery<ZUKISktParamModifier>(object);
    ZUKSktParamMode mode = ZUKSktParamMode::Free;
    return modifier && modifier->GetMode(&mode) == S_OK && mode == ZUKSktParamMode::Constant;
}

ZUKHandle<ZUKSktConstraint> LockOf(ZUKSketchingAssistantModel& model)
{
    ZUKHandle<ZUKSktConstraint> lock;
    model.GetLockedCst(*lock.Out());
    return lock;
}

/// Whether the shape itself needs the lock of its current grip point, which then cannot give way.
bool NeedsLock(IUnknown& shape)
{
    const auto gripPoints = ZUKQuery<ZUKIGripPointGeometry>(&shape);
    int current = 0;
    if (!gripPoints || gripPoints->GetCurrentGP(&current) != S_OK)
        return false;
    // Only a value of exactly 1 settles the question here; any other value, or a failed call,
    // leaves it to the parameters below.
    if (unsigned char freedom = 0; gripPoints->GetGPLockedDOF(current, &freedom) == S_OK && freedom == 1)
        return true;
    const RelatedParameters parameters(*gripPoints, current);
    return std::any_of(parameters.begin(), parameters.end(), IsConstant);
}

/// The end of an arc stays on its circle even when nothing is typed.
void RestoreShapesOwnLock(ZUKSketchingAssistantModel& model)
{
    const auto shape = ZUKAsk<ZUKIGripPointGeometry>(&ZUKSketchingAssistantModel::GetCurrentElem, model);
    int current = 0;
    if (!shape || shape->GetCurrentGP(&current) != S_OK)
        return;
    const RelatedParameters parameters(*shape, current);
    // The lock comes back only when the parameter found is itself a constraint with a locus;
    // otherwise the array stays as InitCstArray left it.
    if (auto* const candidate = ZUKSysDynamicCast<ZUKSktConstraint>(parameters.GetSingle());
        candidate && HasLocus(*candidate))
    {
        candidate->Lock();
        model.InsertCst(*candidate);
    }
}

} // namespace

HRESULT ZUKSktCreateCstAction::AddItemTo(ZUKDialog& menu)
{
    const char* const key = KeyOf(_Type->GetType2D());
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, _Agent);
    if (!shape)
    {
        AppendItem(menu, key, true);
        return shape.result;
    }

    // The call delivers an element together with the access. Only the access is used, because the
    // question goes to the current shape.
    ZUKHandle<ZUKISketchingElement> unused;
    int access = 0;
    ZUKBaseUnknown_var parent1;
    ZUKBaseUnknown_var parent2;
    _Type->GetElement(*unused.Out(), access);
    _Type->GetParents(*parent1.Out(), *parent2.Out());
    const HRESULT result = shape->GetPossibleCst(access, _Type->GetType(), _Agent.GetModel().GetDecodedPos().data(),
                                                 parent1, parent2, _Candidate.Out());
    // FitsLock dereferences the candidate, so it has to stay behind the null test. Once the
    // candidate is reset, the item is greyed and Execute answers S_FALSE.
    if (result != S_OK || !_Candidate || shape->IsAValidPos(_Candidate->GetPosition().data()) != S_OK ||
        !FitsLock(*shape))
        _Candidate.Reset();
    AppendItem(menu, key, _Candidate != nullptr);
    return result;
}

/// An ordinary lock gives way to the chosen constraint; one that must stay has to combine with it.
bool ZUKSktCreateCstAction::FitsLock(ZUKISketchingElement& shape) const
{
    ZUKSketchingAssistantModel& model = _Agent.GetModel();
    const auto lock = LockOf(model);
    // The constraint manager is consulted only if there is a lock and either the shape needs it or
    // HasNoLockCst answers false.
    if (!lock || (!NeedsLock(shape) && model.HasNoLockCst()))
        return true;

    const auto sketch = ZUKAsk<ZUKISketchingManager>(ZUKSktEditorToolbox::GetActiveSketchForm);
    ZUKHandle<ZUKSktConstraintManager> manager;
    ZUKHandle<ZUKSktConstraint> combination;
    // Without a sketch or a manager the combination cannot be tried, and the candidate passes. The
    // generated constraint is thrown away, since only the status matters.
    return !sketch || sketch->GetCstManager(manager.Out()) != S_OK ||
           manager->GenerateConstraint(*lock, *_Candidate, *combination.Out()) == S_OK;
}

HRESULT ZUKSktCreateCstAction::Execute()
{
    if (!_Candidate)
        return S_FALSE;

    ZUKSketchingAssistantModel& model = _Agent.GetModel();
    model.InitCstArray();
    // If another lock is present, the candidate is first tried unlocked beside it.
    if (!LockOf(model))
        _Candidate->Lock();
    if (ZUKSktAssistantToolbox::ValuateFromDOF(_Agent, *_Candidate, 0) == S_OK)
        return S_OK;
    // When the first valuation does not answer S_OK, the candidate is locked in every case, and
    // the second valuation decides the result.
    _Candidate->Lock();
    return ZUKSktAssistantToolbox::ValuateFromDOF2(_Agent, *_Candidate, 0);
}

HRESULT ZUKSktResetCstAction::AddItemTo(ZUKDialog& menu)
{
    ZUKSketchingAssistantModel& model = _Agent.GetModel();
    const auto lock = LockOf(model);
    const auto parameter = ZUKQuery<ZUKISktParameter>(lock);
    // A lock that is a parameter has to be in the Typed status to count; a lock that is no
    // parameter skips that test.
    const bool setByUser = lock && model.HasNoLockCst() && (!parameter || parameter->GetStatus() == Status::Typed);
    return AppendItem(menu, "Reset", setByUser && !IsConstant(lock));
}

HRESULT ZUKSktResetCstAction::Execute()
{
    ZUKSketchingAssistantModel& model = _Agent.GetModel();
    const auto lock = LockOf(model);
    if (const auto modifier = ZUKQuery<ZUKISktParamModifier>(lock))
        modifier->SetMode(ZUKSktParamMode::Free);
    const auto parameter = ZUKQuery<ZUKISktParameter>(lock);
    // The value is kept and only its status changes: a typed 25 is assigned again as a computed
    // 25. ValueOf gives nothing for a null parameter, which guards the call below.
    if (const std::optional<double> value = ValueOf(parameter))
        parameter->Assign(*value, Status::Computed);

    model.ClearCstArray();
    const HRESULT result = model.InitCstArray();
    // The shape's own lock goes in last, after the array has been cleared and initialised. The
    // caller still gets the status of the initialisation.
    RestoreShapesOwnLock(model);
    return result;
}
