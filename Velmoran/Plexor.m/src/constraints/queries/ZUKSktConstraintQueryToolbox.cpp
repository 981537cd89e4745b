/*
 * Turns a constraint that an element proposes into one that the sketching model can accept, and
 * answers related questions about ranking, tolerances and the geometry behind a constraint.
 * ApplyCst is the main path: it asks the element for a candidate, then checks it against the
 * locked constraint or merges it with the previous one, and hands it over only on S_OK. The other
 * methods stand alone and keep no state between calls.
 */
#include <ZUKSktConstraintQueryToolbox.h>

#include "Assertions.h"
#include "constraints/Candidates.h"
#include "geometry/GridStep.h"

#include <ZUKISketchingElement.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktConstraintManager.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktGeometryAccess.h>

#include <algorithm>

using namespace plexor;

namespace
{

using Candidate = ZUKHandle<ZUKSktConstraint>;

/// Replaces the candidate by its combination with the previous one. One that does not combine has to rank higher.
HRESULT MergeWithPrevious(const ZUKSktConstraintManager& manager, ZUKSktConstraint& previous, Candidate& candidate)
{
    Candidate combined;
    const HRESULT result = manager.GenerateConstraint(previous, *candidate, *combined.Out());
    // The candidate is still the original here. If it ranks higher it replaces the previous one
    // uncombined; otherwise the code from GenerateConstraint goes back and tells the caller to
    // drop it.
    if (result != S_OK)
        return manager.IsHigher(*candidate, previous) == S_OK ? S_OK : result;

    candidate = combined;
    return S_OK;
}

} // namespace

HRESULT ZUKSktConstraintQueryToolbox::ApplyCst(ZUKISketchingElement* element, ZUKSketchingAssistantModel& model,
                                               const ZUKSktConstraintManager& manager, int access,
                                               ZUKSktConstraintType type, const double pos[2], ZUKBaseUnknown* parent1,
                                               ZUKBaseUnknown* parent2, ZUKSktConstraint* previous, double maxDist,
                                               ZUKSktConstraint*& cst)
{
    if (!element)
        return AssertOnPointer();

    Candidate candidate;
    HRESULT result = element->GetPossibleCst(access, type, pos, parent1, parent2, candidate.Out());
    if (result != S_OK)
        return result;
    if (!candidate)
        return S_FALSE;

    if (Candidate lock; model.GetLockedCst(*lock.Out()) == S_OK)
    {
        // A lock admits no previous constraint. The combination with the lock is a test whose
        // result code counts; the proof itself is discarded and the uncombined candidate is
        // returned. The distance limit does not apply in this branch.
        Candidate proof;
        result = previous ? S_FALSE : manager.GenerateConstraint(*lock, *candidate, *proof.Out());
    }
    else
    {
        if (previous)
            result = MergeWithPrevious(manager, *previous, candidate);
        // Measured after the merge, because merging can move the candidate. The limit itself is
        // still accepted: an offset of (3, 4) gives 25, which passes for a maxDist of 5. A maxDist
        // of zero or less, or no pos, turns the test off.
        if (result == S_OK && maxDist > 0 && pos)
            result = YesOrNo(Distance2(candidate->GetPosition(), Vec2(pos)) <= Square(maxDist));
    }

    if (result == S_OK)
        cst = candidate.Detach();
    return result;
}

int ZUKSktConstraintQueryToolbox::IsTypeOverLowest(ZUKSktConstraintType type, ZUKSketchingAssistantModel& model,
                                                   const ZUKSktConstraintManager& manager)
{
    Candidate best;
    ZUKSktConstraintType lowest = ZUKSktConstraintType::None;
    // Compares by the order of the enumeration. Equal types give 0, and so does a model without a
    // best constraint.
    return model.GetBestCst(*best.Out()) == S_OK && manager.GetLowestType(*best, lowest) == S_OK && lowest > type;
}

void ZUKSktConstraintQueryToolbox::InitTolerances(const double& tol, double& tolX, double& tolY)
{
    const double tolerance = tol; // may be one of the outputs
    tolX = tolY = tolerance;
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings || !settings->GetGridSnap())
        return;

    const auto sketch = ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetActiveSketchForm);
    const GridSteps steps = ReadGridSteps(sketch, settings);
    // Both steps are dereferenced below, so this test has to come first. The grid can only widen a
    // tolerance: with tol 2 and steps of 5 and 1, tolX becomes 5 and tolY stays 2.
    if (!steps.horizontal)
        return;
    tolX = std::max(tolerance, *steps.horizontal);
    tolY = std::max(tolerance, *steps.Vertical());
}

HRESULT ZUKSktConstraintQueryToolbox::GetAccessParentOnCst(const ZUKSktConstraint& cst, const IID& iid, IUnknown** out)
{
    // Cleared before anything can fail, so that an early return leaves no stale pointer with the
    // caller.
    ZUKHandOver(out, nullptr);
    const CandidateElements elements = ElementsOf(cst);
    if (FAILED(elements.result))
        return elements.result;

    auto* const access = ZUKSysDynamicCast<ZUKSktGeometryAccess>(elements.access.Get());
    return access ? access->GetModelAccess(iid, out) : E_UNEXPECTED;
}
