/*
 * A dialog agent that leaves the acquisition work to an engine held in _Model. Activate starts the
 * engine, InitializeAcquisition clears it, and most other methods only forward to it. The agent
 * itself keeps just the sketch form, which is looked up when first needed.
 */
#include <ZUKSketchingAssistant.h>

#include "Assertions.h"
#include "core/ZUKSketchingAssistantEngine.h"

#include <ZUKSktEditorToolbox.h>

using namespace plexor;

ZUKSketchingAssistant::ZUKSketchingAssistant(const ZUKString& name, ZUKBaseUnknown* sketchForm)
    : ZUKDialogAgent(name, 0, ZUKCommandMode::Undefined),
      _SketchForm(sketchForm),
      _Model(ZUKNew<ZUKSketchingAssistantEngine>(this))
{
}

ZUKSketchingAssistant::~ZUKSketchingAssistant() = default;

ZUKStatusChangeRC ZUKSketchingAssistant::Activate(ZUKCommand*, ZUKNotification* notification)
{
    if (!notification)
    {
        AssertOnPointer();
        return ZUKStatusChangeRC::Aborted;
    }

    const auto* const activation = ZUKSysDynamicCast<ZUKStateActivateNotification>(notification);
    // Only the beginning of an activation reaches the engine; other notifications count as
    // completed with nothing done.
    if (!activation || activation->GetType() != ZUKStateActivateNotification::Type::Begin)
        return ZUKStatusChangeRC::Completed;
    return _Model->InitActivation() == S_OK ? ZUKStatusChangeRC::Completed : ZUKStatusChangeRC::Aborted;
}

void ZUKSketchingAssistant::InitializeAcquisition()
{
    // The engine drops its candidates, picks and valuation before the base class resets. The
    // current element and grip point survive.
    _Model->InitializeAcquisition();
    ZUKDialogAgent::InitializeAcquisition();
}

const ZUKBaseUnknown_var& ZUKSketchingAssistant::GetSketchForm()
{
    // A form that was found is kept. If none was found the member stays null and the next call
    // looks again.
    if (!_SketchForm)
        ZUKSktEditorToolbox::GetEditorActiveSketchForm(GetEditor(), ZUKBaseUnknown::ClassId(), _SketchForm.Out());
    return _SketchForm;
}

// Setting null makes the next GetSketchForm look up the active form.
void ZUKSketchingAssistant::SetSketchForm(ZUKBaseUnknown* sketchForm)
{
    _SketchForm = sketchForm;
}

void ZUKSketchingAssistant::SetCurrentElem(ZUKISketchingElement* element, int gripPoint)
{
    _Model->SetCurrentElem(element, gripPoint);
}

HRESULT ZUKSketchingAssistant::GetCurrentElem(const IID& iid, IUnknown** out)
{
    return _Model->GetCurrentElem(iid, out);
}

HRESULT ZUKSketchingAssistant::GetProjectedPos(const ZUKMathPoint2D*& out)
{
    return _Model->GetProjectedPos(out);
}

HRESULT ZUKSketchingAssistant::GetCoincidentPoint(IUnknown*& out)
{
    return _Model->GetCoincidentPoint(out);
}

HRESULT ZUKSketchingAssistant::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    return _Model->CreateModelConstraint(created);
}

HRESULT ZUKSketchingAssistant::AddLockCst(ZUKSktConstraint& candidate)
{
    return _Model->AddLockCst(candidate);
}

void ZUKSketchingAssistant::SetFilter(ZUKAcquisitionFilter* filter)
{
    _Model->SetFilter(filter);
}

ZUKSketchingAssistant::ValuationMode ZUKSketchingAssistant::GetValuation()
{
    return _Model->GetValuation();
}

HRESULT ZUKSketchingAssistant::GetParamValuation(unsigned long* out)
{
    return _Model->GetParamValuation(out);
}
