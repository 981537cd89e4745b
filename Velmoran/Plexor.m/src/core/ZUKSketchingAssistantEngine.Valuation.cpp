/*
 * Decides what becomes of a candidate constraint when the pointer moves or clicks. Valuate checks
 * its position against the current element, keeps it, puts it through the filter, updates the
 * geometry accesses and parameters, and then informs the agent and its listeners. A click also
 * makes the settled parameters constant. The getters and CreateModelConstraint work on the kept
 * candidate until the valuation is forgotten.
 */
#include "core/ZUKSketchingAssistantEngine.h"

#include "constraints/ZUKSktBaseCombinedConstraint.h"
#include "core/RelatedParameters.h"

#include <ZUKAcquisitionFilter.h>
#include <ZUKCleaner.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktModelAccess.h>
#include <ZUKISktParamModifier.h>
#include <ZUKSktConstraintToolbox.h>
#include <ZUKSktGeometryAccess.h>

#include <algorithm>

using namespace plexor;

namespace
{

/// The behaviour bit of an agent for which a pointer move counts too: it passes the filter and accepts the agent.
constexpr ZUKDlgEngBehavior AcceptOnPrevaluation = 0x8000;

// Only the first element is used, and only if it is a geometry access; the other two are fetched
// because the call delivers all three.
void PlaceAccess(ZUKSktConstraint& candidate, Vec2 position)
{
    ZUKBaseUnknown_var element;
    ZUKBaseUnknown_var parent;
    ZUKBaseUnknown_var third;
    candidate.GetElements(element.Out(), parent.Out(), third.Out());
    if (auto* const access = ZUKSysDynamicCast<ZUKSktGeometryAccess>(element.Get()))
        access->SetPosition(position.data());
}

/// Tells the accesses of the candidate, or of its two parts, where the grip point ended up.
void ValuateCstGeometries(ZUKSktConstraint& candidate, Vec2 position)
{
    auto* const combined = ZUKSysDynamicCast<ZUKSktBaseCombinedConstraint>(&candidate);
    ZUKHandle<ZUKSktConstraint> parts[2];
    // Any result but S_OK counts as having no parts, and the candidate is then treated as a simple
    // one.
    if (!combined || combined->GetParents(parts[0].Out(), parts[1].Out()) != S_OK)
    {
        PlaceAccess(candidate, position);
        return;
    }

    for (ZUKSktConstraint* part : parts)
    {
        if (!part)
            continue;
        // Each part takes over the position of the whole before its access is placed there, so
        // that both agree.
        part->UpdatePosition(position);
        PlaceAccess(*part, position);
    }
}

void MakeConstant(ZUKISktParameter* parameter)
{
    if (const auto modifier = ZUKQuery<ZUKISktParamModifier>(parameter))
        modifier->SetMode(ZUKSktParamMode::Constant);
}

// Returns an empty list on any failure, so callers need no error check.
std::vector<int> ListGripPoints(ZUKIGripPointGeometry& shape)
{
    int count = 0;
    if (FAILED(shape.GetGPNumber(&count)) || count < 1)
        return {};

    std::vector<int> numbers(static_cast<std::size_t>(count));
    int written = 0;
    if (FAILED(shape.GetGripPoints(count, numbers.data(), &written)))
        return {};
    // The reported number is not taken on trust: with room for 4, a report of 6 keeps 4 and a
    // report of -1 keeps none.
    numbers.resize(static_cast<std::size_t>(std::clamp(written, 0, count)));
    return numbers;
}

/// The parameters of the grip point just fixed stop following the pointer, unless the next one drives them too.
void FreezeGripPointParameters(ZUKIGripPointGeometry& shape, int gripPoint)
{
    const RelatedParameters current(shape, gripPoint);
    if (!current.IsReadable())
        return;

    const std::vector<int> numbers = ListGripPoints(shape);
    // The reverse search gives the place just after the last occurrence. For grip points 1, 2, 3
    // and a fixed 2, the loop starts at 3. After the last grip point it does not run and nothing
    // is frozen. If the number is not listed, it starts at the first one.
    for (auto number = std::find(numbers.rbegin(), numbers.rend(), gripPoint).base(); number != numbers.end(); ++number)
    {
        const RelatedParameters next(shape, *number);
        if (!next.IsReadable())
            continue;
        for (ZUKISktParameter* parameter : current)
        {
            if (!next.Contains(parameter))
                MakeConstant(parameter);
        }
        // Only the next readable grip point counts; the ones after it are not compared.
        return;
    }
}

/// What a constraint was accepted on must not change any more.
void FreezeAccessParameters(const ZUKSktConstraint& candidate)
{
    // Both start as null, so an entry that is not filled is skipped below.
    IUnknown* found[2] = {};
    ZUKSktConstraintToolbox::GetCstParents(candidate, found, ZUKSktConstraintToolbox::ParentType::AccessElement);
    for (const auto& element : {ZUKBaseUnknown_var::Adopt(found[0]), ZUKBaseUnknown_var::Adopt(found[1])})
    {
        auto* const access = ZUKSysDynamicCast<ZUKSktGeometryAccess>(element.Get());
        ZUKHandle<ZUKIEnumSktParameter> parameters;
        if (!access || access->GetAccessParams(parameters.Out()) != S_OK || !parameters)
            continue;
        while (const auto parameter = NextParameter(*parameters))
            MakeConstant(parameter);
    }
}

} // namespace

// Returns S_OK if the candidate is kept, S_FALSE if it is refused and E_FAIL without an agent. A
// refusal also forgets the candidate kept before.
HRESULT ZUKSketchingAssistantEngine::Valuate(ZUKSktConstraint& candidate, ValuationMode mode,
                                             unsigned long paramValuation)
{
    const Vec2 position = candidate.GetPosition();
    // The filter and the listeners called below may change the current element; this copy goes on
    // naming the one that was checked.
    const auto shape = _CurrentElem;
    const bool click = mode == ValuationMode::Valuation;
    if (!shape || shape->IsAValidPos(position.data()) != S_OK || (!click && mode != ValuationMode::Prevaluation))
        return ResetValuation();
    if (!_Assistant)
        return E_FAIL;

    // Set before the filter runs, so that the getters already answer with this candidate during
    // the test.
    _CurrentCst = &candidate;
    _ParamValuation = paramValuation;
    // A click is always accepted, a move only if the agent's behaviour has the bit: 0x8001 &
    // 0x8000 is not zero, 0x0001 & 0x8000 is.
    const bool accepts = click || (_Assistant->GetBehavior() & AcceptOnPrevaluation) != 0;
    if (accepts && _Filter)
    {
        // In this mode the candidate can be read, but CreateModelConstraint refuses to work until
        // the test is over.
        _Mode = ValuationMode::Valuating;
        if (!_Filter->Test())
            return ResetValuation();
    }

    _Mode = mode;
    ValuateCstGeometries(candidate, position);
    shape->UpdateParamPos(position.data());

    if (click)
    {
        // Parameters are frozen before the agent accepts, so whatever acceptance triggers finds
        // them constant.
        if (_Mode == ValuationMode::Valuation) // a listener of the parameters may have reset it
            ValuateParamModifiers();
        _Assistant->Accept(nullptr, 0, ZUKDialogAgent::ValuationMode::Valuation);
        Notify(ZUKNew<ZUKAgentValuationNotif>());
        return S_OK;
    }

    // A move that is not accepted skips the filter and Accept but still sends the prevaluation
    // notification.
    if (accepts)
        _Assistant->Accept(nullptr, 1, ZUKDialogAgent::ValuationMode::Prevaluation);
    Notify(ZUKNew<ZUKAgentPrevaluationNotif>());
    return S_OK;
}

void ZUKSketchingAssistantEngine::ValuateParamModifiers()
{
    if (const auto gripPoints = ZUKQuery<ZUKIGripPointGeometry>(_CurrentElem))
        FreezeGripPointParameters(*gripPoints, _GripIndex);
    if (_CurrentCst)
        FreezeAccessParameters(*_CurrentCst);
}

// Uses the agent without a check, so callers must have made sure that there is one. Deletion is
// put off to the end of the transaction because the listeners still receive the notification.
void ZUKSketchingAssistantEngine::Notify(const ZUKHandle<ZUKNotification>& notification)
{
    ZUKCleaner::DeleteOnTransactionEnd(notification);
    _Assistant->GetCallbackManager()->DispatchCallbacks(notification, _Assistant);
    _Assistant->OnModify();
}

// Clears silently, for use at the start of an acquisition; ResetValuation also tells the agent
// that something changed.
void ZUKSketchingAssistantEngine::ForgetValuation()
{
    _CurrentCst.Reset();
    _Mode = ValuationMode::NoValuation;
    _ParamValuation = 0;
}

HRESULT ZUKSketchingAssistantEngine::ResetValuation()
{
    ForgetValuation();
    if (!_Assistant)
        return E_FAIL;
    _Assistant->OnModify();
    return S_FALSE;
}

// Also returns the candidate while the filter is testing it, since only NoValuation hides it.
ZUKSktConstraint* ZUKSketchingAssistantEngine::GetKeptCandidate() const
{
    return _Mode == ValuationMode::NoValuation ? nullptr : _CurrentCst.Get();
}

HRESULT ZUKSketchingAssistantEngine::GetValuationCst(ZUKSktConstraint*& out)
{
    ZUKHandOver(&out, GetKeptCandidate());
    return out ? S_OK : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::GetProjectedPos(const ZUKMathPoint2D*& out)
{
    ZUKSktConstraint* const candidate = GetKeptCandidate();
    // The pointer leads into the candidate, so it must not be used once the candidate is released.
    out = candidate ? &candidate->GetPosition() : nullptr;
    return out ? S_OK : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::GetCoincidentPoint(IUnknown*& out)
{
    out = nullptr;
    ZUKSktConstraint* const candidate = GetKeptCandidate();
    if (!candidate || candidate->IsActive() != S_OK)
        return E_FAIL;
    return candidate->GetCoincidentElement(&out);
}

HRESULT ZUKSketchingAssistantEngine::GetParamValuation(unsigned long* out)
{
    // Zero stands for no value; the caller's variable is then left untouched.
    if (_ParamValuation == 0)
        return S_FALSE;
    Store(out, _ParamValuation);
    return S_OK;
}

// S_FALSE means that the constraint was only registered with the current element, and the list of
// created objects is not filled. E_FAIL means that no active candidate of a suitable type is kept,
// or that the filter is still testing.
HRESULT ZUKSketchingAssistantEngine::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    // Held by a handle for the whole call, so that a reset on the way cannot release it.
    const ZUKHandle<ZUKSktConstraint> candidate = GetKeptCandidate();
    if (!candidate || _Mode == ValuationMode::Valuating || candidate->GetType() == ZUKSktConstraintType::Parameter ||
        candidate->IsActive() != S_OK)
        return E_FAIL;

    if (const auto modelAccess = ZUKQuery<ZUKISktModelAccess>(_CurrentElem))
    {
        modelAccess->RegisterConstraint(candidate);
        return S_FALSE;
    }
    return candidate->CreateModelConstraint(created);
}
