/*
 * Holds the state of one acquisition: the current element with its grip point, the array of
 * candidate constraints and the picked sets. InitActivation prepares the array and seeds it with
 * locked constraints taken from the grip point's parameters. Candidates are then inserted, and the
 * best or the locked one is read back. InitializeAcquisition clears all this but keeps the
 * element, the grip point and the filter for the next round.
 */
#include "core/ZUKSketchingAssistantEngine.h"

#include "constraints/Candidates.h"
#include "constraints/ZUKSktConstraintArray.h"
#include "core/RelatedParameters.h"

#include <ZUKAcquisitionFilter.h>
#include <ZUKISketchingElement.h>
#include <ZUKISketchingManager.h>
#include <ZUKISktModelAccess.h>
#include <ZUKISktSmartGeometry.h>
#include <ZUKLog.h>
#include <ZUKSO.h>
#include <ZUKSktConstraintManager.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

namespace
{

// An empty result is not an error: the caller gets null and S_FALSE.
HRESULT HandOverSet(ZUKSO*& out, ZUKSO* set)
{
    ZUKHandOver(&out, set);
    return set ? S_OK : S_FALSE;
}

/// The registered candidates hold the shape, which holds them; and they would be committed with its next use.
void UnregisterCandidates(ZUKISktModelAccess& modelAccess)
{
    int count = 0;
    modelAccess.GetRegCstCount(&count);
    // Goes from the last position to the first, because removal would shift the later ones. With
    // three candidates the order is 3, 2, 1, and each remaining position stays valid.
    for (int position = count; position >= 1; --position)
    {
        ZUKHandle<ZUKSktConstraint> candidate;
        int got = 0;
        modelAccess.GetRegCst(position, 1, candidate.Out(), &got);
        if (candidate)
            modelAccess.UnregisterConstraint(candidate);
    }
}

} // namespace

ZUKSketchingAssistantEngine::ZUKSketchingAssistantEngine(ZUKSketchingAssistant* assistant) : _Assistant(assistant) {}

ZUKSketchingAssistantEngine::~ZUKSketchingAssistantEngine() = default;

HRESULT ZUKSketchingAssistantEngine::InitActivation()
{
    // The result is ignored. If no array could be made, InsertCst fails later on while the grip
    // point is still activated.
    InitCstArray();

    const auto smartGeometry = ZUKQuery<ZUKISktSmartGeometry>(_CurrentElem);
    const auto gripPoints = ZUKQuery<ZUKIGripPointGeometry>(_CurrentElem);
    // An element without a grip point or without these interfaces is acquired without seeded
    // constraints, which is not a failure.
    if (_GripIndex < 1 || !smartGeometry || !gripPoints)
        return S_OK;

    smartGeometry->ActivateGripPoint(_GripIndex);
    const RelatedParameters parameters(*gripPoints, _GripIndex);
    for (ZUKISktParameter* parameter : parameters)
    {
        // The second argument is true only for a parameter that is the grip point's single one;
        // ActivateParameter then also considers its locus.
        if (parameter)
            ActivateParameter(*parameter, parameter == parameters.GetSingle());
    }
    return S_OK;
}

/// A value that is given keeps constraining the grip point. So does the locus of a grip point's only parameter, such
/// as the circle on which the end of an arc slides.
void ZUKSketchingAssistantEngine::ActivateParameter(ZUKISktParameter& parameter, bool alone)
{
    const bool given = parameter.IsDriving();
    if (!given)
        parameter.SetStatus(ZUKISktParameter::Status::Computed);

    auto* const candidate = ZUKSysDynamicCast<ZUKSktConstraint>(&parameter);
    if (candidate && (given || (alone && HasLocus(*candidate))))
    {
        // Locked before insertion, as in AddLockCst, so the array receives it in its final state.
        // _NoLockCst is not changed here.
        candidate->Lock();
        InsertCst(*candidate);
    }
}

// Must leave nothing of the previous acquisition behind. Without a current element only the
// engine's own state is cleared.
void ZUKSketchingAssistantEngine::InitializeAcquisition()
{
    ClearCstArray();
    ForgetValuation();
    _NoLockCst = true;
    _SelectedElems.Reset();
    _FarElems.Reset();
    if (!_CurrentElem)
        return;

    // Registered candidates are removed before the shape is reset and its parameters are released.
    if (const auto modelAccess = ZUKQuery<ZUKISktModelAccess>(_CurrentElem))
        UnregisterCandidates(*modelAccess);
    if (const auto smartGeometry = ZUKQuery<ZUKISktSmartGeometry>(_CurrentElem))
        smartGeometry->Reset();
    _CurrentElem->UnrefParams();
}

void ZUKSketchingAssistantEngine::SetCurrentElem(ZUKISketchingElement* element, int gripPoint)
{
    // Two interface pointers may belong to one object, hence the second comparison. Naming the
    // current element again changes nothing, not even the grip point.
    if (element == _CurrentElem || ZUKComCmp(element, _CurrentElem))
        return;
    _CurrentElem = element;
    // Zero or a negative number keeps the previous grip point: after 2, a new element passed with
    // 0 is still used at 2.
    if (gripPoint > 0)
        _GripIndex = gripPoint;
}

HRESULT ZUKSketchingAssistantEngine::GetCurrentElem(const IID& iid, IUnknown** out)
{
    if (_CurrentElem)
        return _CurrentElem->QueryInterface(iid, out);
    ZUKHandOver(out, nullptr);
    // Having no element is reported as S_FALSE with a null result, not as an error.
    return S_FALSE;
}

void ZUKSketchingAssistantEngine::SetFilter(ZUKAcquisitionFilter* filter)
{
    _Filter = filter;
    if (filter)
        filter->SetCommand(_Assistant);
}

ZUKSketchingAssistant* ZUKSketchingAssistantEngine::GetAssistant()
{
    if (!_Assistant)
        ZUKSysLogAbend("null letter");
    return _Assistant;
}

HRESULT ZUKSketchingAssistantEngine::GetSelectedElems(ZUKSO*& out)
{
    return HandOverSet(out, _SelectedElems);
}

HRESULT ZUKSketchingAssistantEngine::GetFarElems(ZUKSO*& out)
{
    return HandOverSet(out, _FarElems);
}

void ZUKSketchingAssistantEngine::SetSelectedElems(ZUKSO* paths)
{
    _SelectedElems = paths;
}

void ZUKSketchingAssistantEngine::SetFarElems(ZUKSO* paths)
{
    _FarElems = paths;
}

// Creates the array once and initialises it again on each call with the last decoded position. If
// no constraint manager can be reached, an existing array is left as it was.
HRESULT ZUKSketchingAssistantEngine::InitCstArray()
{
    const auto sketchingManager = ZUKAsk<ZUKISketchingManager>(ZUKSktEditorToolbox::GetUIActiveObject);
    if (!sketchingManager)
        return sketchingManager.result;

    ZUKHandle<ZUKSktConstraintManager> manager;
    if (const HRESULT result = sketchingManager->GetCstManager(manager.Out()); FAILED(result))
        return result;

    if (!_CstArray)
        _CstArray = ZUKNew<ZUKSktConstraintArray>(manager);
    return _CstArray->Init(_DecodedPos);
}

HRESULT ZUKSketchingAssistantEngine::ClearCstArray()
{
    // This and the methods below report E_FAIL as long as InitCstArray has not succeeded in making
    // an array.
    return _CstArray ? _CstArray->Clear() : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::InsertCst(ZUKSktConstraint& candidate, ZUKSktConstraintType* lowest)
{
    return _CstArray ? _CstArray->Insert(&candidate, lowest) : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::GetBestCst(ZUKSktConstraint*& out)
{
    // Cleared first, so that the caller never reads an old pointer when there is no array.
    out = nullptr;
    return _CstArray ? _CstArray->GetBestConstraint(&out) : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::GetLockedCst(ZUKSktConstraint*& out)
{
    out = nullptr;
    return _CstArray ? _CstArray->GetLock(&out) : E_FAIL;
}

HRESULT ZUKSketchingAssistantEngine::AddLockCst(ZUKSktConstraint& candidate)
{
    if (candidate.IsLocked() != S_OK)
        candidate.Lock();
    // A lock may be requested before the first activation, so the array is made on demand. If that
    // fails, InsertCst returns E_FAIL.
    if (!_CstArray)
        InitCstArray();

    const HRESULT result = InsertCst(candidate);
    // Only S_OK counts as a lock that was taken in; with any other result, S_FALSE included, the
    // flag keeps its value.
    if (result == S_OK)
        _NoLockCst = false;
    return result;
}
