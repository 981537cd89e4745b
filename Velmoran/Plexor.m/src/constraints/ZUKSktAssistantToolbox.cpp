#include <ZUKSktAssistantToolbox.h>

#include "Assertions.h"
#include "constraints/ZUKSktBaseDirectionConstraint.h"
#include "core/RelatedParameters.h"
#include "core/TraceAddress.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKISketchingElement.h>
#include <ZUKISktConstraintParent.h>
#include <ZUKISktGripPointModifier.h>
#include <ZUKLog.h>
#include <ZUKSO.h>
#include <ZUKSketchingAssistantModel.h>

#include <numbers>

using namespace plexor;

namespace
{

using ValuationMode = ZUKSketchingAssistant::ValuationMode;
using Status = ZUKISktParameter::Status;

ZUKTrace trace("OMBRIX_ACQ", "Sketching Assistant valuation traces.");

template <class I>
ZUKAnswer<I> ShapeOf(ZUKSketchingAssistant& agent)
{
    auto shape = ZUKAsk<I>(&ZUKSketchingAssistant::GetCurrentElem, agent);
    if (!shape && SUCCEEDED(shape.result))
        shape.result = E_FAIL;
    return shape;
}

/// The value that the parameter takes with the pointer at that position.
std::optional<double> ParamValuatedTrace(ZUKISktParameter& parameter, Vec2 position)
{
    if (FAILED(parameter.UpdateFromPosition(position.data())))
    {
        AssertFailed("Bad Parameter state");
        return std::nullopt;
    }

    double value = 0;
    Status status = Status::Undefined;
    if (FAILED(parameter.GetValue(&value, &status)) || status != Status::Computed)
    {
        AssertFailed("Parameter should valuate");
        return std::nullopt;
    }
    ZUK_TRACE(trace, "\tParam [%#x] is valuated to : %g at pos [%g, %g]\n", TraceAddress(&parameter), value,
              position.x(), position.y());
    return value;
}

/// Two other points of a candidate's locus: half-way from its position to either end.
using Samples = std::array<std::optional<Vec2>, 2>;

template <class Evaluator>
Samples SampleLocus(ZUKSktBaseDirectionConstraint& candidate, double current, ParamRange range, Evaluator pointAt)
{
    if (double limits[2] = {}; candidate.GetLimits(limits) == S_OK)
        range = {limits[0], limits[1]};
    return {pointAt((current + range.start) / 2), pointAt((current + range.end) / 2)};
}

Samples SampleLocus(ZUKSktBaseDirectionConstraint& candidate)
{
    const Vec2 position = candidate.GetPosition();
    if (Line2 line; candidate.GetLineData(line.origin.data(), line.dir.data()) == S_OK)
    {
        const double reach = Tolerances::GetModelSize() * std::numbers::sqrt2;
        return SampleLocus(candidate, line.ParameterOf(position), {-reach, reach},
                           [&](double parameter) { return line.At(parameter); });
    }

    if (Circle2 circle; candidate.GetCircleData(circle.centre.data(), &circle.radius) == S_OK)
        return SampleLocus(candidate, AngleBetween({1, 0}, position - circle.centre), {0, ZUK2PI},
                           [&](double angle) { return circle.centre + circle.radius * UnitVector(angle); });

    const auto curve = ZUKAsk<QVDCurve2D>(&ZUKSktBaseDirectionConstraint::GetGeometry, candidate);
    if (!curve)
        return {};
    const auto current = ParameterOf(*curve, position);
    const auto range = RangeOf(*curve);
    if (!current || !range)
    {
        AssertFailed("Bad Structure for evaluator");
        return {};
    }
    return SampleLocus(candidate, *current, *range, [&](double parameter) { return PointAt(*curve, parameter); });
}

bool IsConstantOnLocus(ZUKISktParameter& parameter, ZUKSktBaseDirectionConstraint& candidate)
{
    const auto reference = ParamValuatedTrace(parameter, candidate.GetPosition());
    if (!reference)
    {
        AssertFailed("Parameter must be driven");
        return false;
    }

    bool constant = true;
    for (const auto& sample : SampleLocus(candidate))
    {
        const auto value = sample ? ParamValuatedTrace(parameter, *sample) : std::nullopt;
        if (!value)
            return false;
        const double delta = std::abs(*value - *reference);
        ZUK_TRACE(trace, "\t\t\tDelta of param value is %g\n", delta);
        constant = constant && delta < Tolerances::GetResolution();
    }
    return constant;
}

/// Whether the current grip point only serves to give one parameter its value, and the best candidate settles that
/// value wherever the point slides, as a parallel does for the angle of an infinite line.
bool FixesTheOnlyParameter(ZUKSketchingAssistant& agent, bool fromParameter, ZUKSktConstraint& best)
{
    const auto shape = ShapeOf<ZUKIGripPointGeometry>(agent);
    int gripPoint = 0;
    unsigned char freedom = 0;
    if (!shape || shape->GetCurrentGP(&gripPoint) != S_OK || FAILED(shape->GetGPLockedDOF(gripPoint, &freedom)) ||
        freedom != 1)
        return false;
    ZUK_TRACE(trace, "\t\t\tCurrent GPID = %d and drives 1 dof\n", gripPoint);

    auto* const direction = ZUKSysDynamicCast<ZUKSktBaseDirectionConstraint>(&best);
    if (fromParameter || !direction)
        return false;
    const RelatedParameters parameters(*shape, gripPoint);
    return parameters.GetSingle() && IsConstantOnLocus(*parameters.GetSingle(), *direction);
}

/// Drops the lock; a value parameter goes back under the pointer's control. False when there is none but `except`.
bool DropLock(ZUKSketchingAssistantModel& model, const ZUKSktConstraint& except)
{
    ZUKHandle<ZUKSktConstraint> lock;
    if (model.GetLockedCst(*lock.Out()) != S_OK || except.IsEqual(lock))
        return false;

    if (const auto parameter = ZUKQuery<ZUKISktParameter>(lock))
    {
        double value = 0;
        parameter->GetValue(&value, nullptr);
        parameter->Assign(value, Status::Computed);
    }
    model.ClearCstArray();
    return true;
}

} // namespace

HRESULT ZUKSktAssistantToolbox::ValuateFromDOF(ZUKSketchingAssistant& agent, ZUKSktConstraint& candidate,
                                               unsigned long param)
{
    ZUK_TRACE(trace, ">> ZUKSktAssistantToolbox::ValuateFromDOF iCst=%#x\n", TraceAddress(&candidate));
    ZUKSketchingAssistantModel& model = agent.GetModel();
    model.InitCstArray();

    const bool fromParameter = ZUKQuery<ZUKISktParameter>(&candidate) != nullptr;
    ZUKHandle<ZUKSktConstraint> best;
    if (fromParameter && model.GetBestCst(*best.Out()) == S_OK && candidate.IsEqual(best))
        ZUK_TRACE(trace, "\tValuation comes from the already current best constraint (Parameter)\n");
    else if (const HRESULT inserted = model.InsertCst(candidate); inserted != S_OK)
        return inserted;

    if (const HRESULT found = model.GetBestCst(*best.Out()); found != S_OK)
        return found;
    ZUK_TRACE(trace, "\tConstraint insertion is OK\n");

    if (best->GetDOF() == 2)
    {
        ZUK_TRACE(trace, "\t\tConstraint locks 2 dof => VALUATION\n");
        return model.Valuate(*best, ValuationMode::Valuation, param);
    }
    if (best->GetDOF() != 1)
    {
        AssertFailed("Constraint should lock 1 dof at least");
        return S_OK;
    }

    ZUK_TRACE(trace, "\t\tConstraint locks 1 dof\n");
    if (FixesTheOnlyParameter(agent, fromParameter, *best))
    {
        ZUK_TRACE(trace, "\t\t\tConstraint locks parameter value => VALUATION\n");
        if (const HRESULT result = model.Valuate(*best, ValuationMode::Valuation, param); SUCCEEDED(result))
            return result;
    }
    ZUK_TRACE(trace, "\tConstraint lets free dof => PREVALUATION\n");
    return model.Valuate(*best, ValuationMode::Prevaluation, param);
}

HRESULT ZUKSktAssistantToolbox::ValuateFromDOF2(ZUKSketchingAssistant& agent, ZUKSktConstraint& candidate,
                                                unsigned long param)
{
    HRESULT result = ValuateFromDOF(agent, candidate, param);
    if (result == S_OK)
        return S_OK;

    ZUKSketchingAssistantModel& model = agent.GetModel();
    model.InitCstArray();
    if (DropLock(model, candidate))
        result = ValuateFromDOF(agent, candidate, param);
    return FAILED(result) ? result : S_OK;
}

HRESULT ZUKSktAssistantToolbox::GetCurrentGPModifiers(ZUKSketchingAssistant& agent, int* modifiers, double root[2],
                                                      QVDLine2D** line)
{
    const auto shape = ShapeOf<ZUKIGripPointGeometry>(agent);
    if (!shape)
        return shape.result;
    int gripPoint = 0;
    if (shape->GetCurrentGP(&gripPoint) != S_OK)
        return E_FAIL;
    const auto modifier = ZUKQuery<ZUKISktGripPointModifier>(shape);
    if (!modifier)
        return E_NOINTERFACE;

    int bits = 0;
    const HRESULT result = modifier->GetGPModifiers(gripPoint, &bits);
    Store(modifiers, bits);
    const bool givesDirection = result == S_OK && (bits & ZUKISktGripPointModifier::DirectionReference) != 0;
    if (givesDirection && (root || line) && FAILED(modifier->GetRootData(gripPoint, root, line)))
        return E_FAIL;
    return result;
}

HRESULT ZUKSktAssistantToolbox::AddLinkElement(ZUKSketchingAssistant& agent, ZUKSO& set)
{
    const auto shape = ShapeOf<ZUKISketchingElement>(agent);
    if (!shape)
        return shape.result;
    const auto link = ZUKAsk<IUnknown>(&ZUKISketchingElement::GetLinkElement, shape);
    if (!link || set.IsMember(link))
        return S_FALSE;
    set.AddElement(link);
    return S_OK;
}

HRESULT ZUKSktAssistantToolbox::RemoveInvalidParents(ZUKSketchingAssistant& agent, ZUKSO& set)
{
    const auto shape = ShapeOf<ZUKISketchingElement>(agent);
    if (!shape)
        return shape.result;

    for (int index = set.GetSize() - 1; index >= 0; --index)
    {
        const ZUKPathElement* const path = set.GetPath(index);
        IUnknown* const element = path ? path->GetLeaf() : set[index];
        if (!element || shape->IsValidParent(element) != S_OK)
            set.RemoveElement(set[index]);
    }
    return set.GetSize() == 0 ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantToolbox::GetValidConstraintParent(ZUKPathElement& path, const IID& iid, IUnknown** out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (path.GetSize() == 0)
        return E_FAIL;
    const IUnknown* const parent = path.FindElement(ZUKISktConstraintParent::ClassId());
    return parent ? parent->QueryInterface(iid, out) : E_NOINTERFACE;
}
