/*
 * Gives sketching commands a common frame: conditions that watch the last modified pick agent,
 * actions that feed its position to the shape being drawn, and an ending that either takes the
 * work back or commits it. During the command, new elements gather in the created list and are
 * kept unpickable. Cancel then chooses between Abandon and Finish, and Finish commits the shape
 * before it adds dimensions and refreshes the sketch. _ReusedPoint carries one fact from the
 * actions to that refresh: a grip point was placed on an existing point.
 */
#include <ZUKComBaseSmartGeom.h>

#include "core/RelatedParameters.h"
#include "core/TraceAddress.h"

#include <ZUKEnvironment.h>
#include <ZUKFrmEditor.h>
#include <ZUKI2DConstraint.h>
#include <ZUKI2DHybConstraint.h>
#include <ZUKISketch.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktModelAccess.h>
#include <ZUKISktProceduralGeometry.h>
#include <ZUKISktSmartGeometry.h>
#include <ZUKLog.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktEditorToolbox.h>

#include <algorithm>

using namespace plexor;

// Only whether this is null matters: when it is set, FixGripPoint makes no points of its own.
const char* g_ZUKSketchEndPoints = ZUKGetEnv("SKETCHER_END_POINTS");

namespace
{

using Elements = ZUKListValZUKBaseUnknown_var;
using CancelType = ZUKStateCancelNotification::Type;

ZUKTrace trace("TESSAVIA_COM");
ZUKEnvSwitch xorVisu("SKETCHER_XOR_VISU");

/// Holds when its agent was the last to be modified and one of the command's tests agrees.
class ZUKLastSktAssistantCondition : public ZUKStateCondition
{
public:
    using Method = unsigned char (ZUKComBaseSmartGeom::*)(void*);

    ZUKLastSktAssistantCondition(ZUKComBaseSmartGeom& owner, ZUKCommand* agent, ZUKNotification* notification,
                                 Method test)
        : ZUKStateCondition(&owner, agent, notification), _Owner(owner), _Test(test)
    {
    }

    // The agent is compared first because the command's tests look at the last modified agent,
    // whichever it is. Without this check, one agent's valuation could satisfy a condition set on
    // another.
    bool Test() override { return _Owner.IsLastModifiedAgent(GetAgent()) && (_Owner.*_Test)(nullptr) != 0; }

private:
    ZUKComBaseSmartGeom& _Owner;
    Method _Test;
};

// Ends the trace line that the calling test began, and turns the answer into the 1 or 0 that
// dialog conditions return.
unsigned char Traced(bool answer)
{
    ZUK_TRACE(trace, answer ? "TRUE\n" : "FALSE\n");
    return answer ? 1 : 0;
}

// A shape whose parameters cannot be read counts as not typed, but one with no parameters counts
// as typed. With two typed values and one in another status, the answer is false.
bool AreAllParametersTyped(ZUKISketchingElement& shape)
{
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    if (FAILED(shape.GetParams(parameters.Out())))
        return false;
    while (const auto parameter = parameters ? NextParameter(*parameters) : nullptr)
    {
        if (parameter->GetStatus() != ZUKISktParameter::Status::Typed)
            return false;
    }
    return true;
}

/// A pending element cannot be picked, or the pointer would snap to what it is drawing.
void SetPending(const Elements& elements, bool pending)
{
    for (IUnknown* element : elements)
    {
        // Exclusive-or drawing is optional, while the pick mode below is changed in either case.
        if (xorVisu)
            ZUKSktEditorToolbox::ChangeXORMode(element, pending ? ZUKVisDrawMode::Xor : ZUKVisDrawMode::Normal);
        ZUKSktEditorToolbox::ChangePickMode(element, pending ? ZUKPickMode::NoPick : ZUKPickMode::Pick);
    }
}

bool NeedsSolving(const IUnknown* element)
{
    return ZUKQuery<ZUKI2DConstraint>(element) || ZUKQuery<ZUKI2DHybConstraint>(element) ||
           ZUKQuery<ZUKISktProceduralGeometry>(element);
}

} // namespace

ZUKComBaseSmartGeom::ZUKComBaseSmartGeom(const ZUKString& name, ZUKDlgEngBehavior behavior, ZUKCommandMode mode,
                                         unsigned char removeDecoders, unsigned char undoAtInterrupt)
    : ZUKStateCommand(name, behavior, mode),
      _RemoveDecoders(removeDecoders == 1),
      _UndoAtInterrupt(undoAtInterrupt == 1)
{
}

ZUKComBaseSmartGeom::~ZUKComBaseSmartGeom() = default;

void ZUKComBaseSmartGeom::BuildGraph()
{
    // A command whose initialisation failed gets no graph and asks for its own end instead.
    if (FAILED(GetInitStatus()))
        RequestDelayedDestruction();
    else
        BuildSpecificGraph();
}

ZUKStatusChangeRC ZUKComBaseSmartGeom::Activate(ZUKCommand* from, ZUKNotification* notification)
{
    // Only a Begin activation starts the command's work. Any other one returns at once, so
    // _ReusedPoint keeps what it recorded before.
    const auto* const activation = ZUKSysDynamicCast<ZUKStateActivateNotification>(notification);
    if (!activation || activation->GetType() != ZUKStateActivateNotification::Type::Begin)
        return ZUKStatusChangeRC::Completed;

    ZUK_TRACE(trace, "%s::Activate effectif.\n", GetName().c_str());
    _ReusedPoint = false;
    return Activate2(from, notification);
}

ZUKString ZUKComBaseSmartGeom::GetResourceFilename(int level)
{
    // Level 0 is this class, and each higher level is passed to the base with one less: level 2
    // asks the base for its level 1. The two methods below count in the same way, so the three
    // must stay in step.
    return level <= 0 ? "Tessavia" : ZUKStateCommand::GetResourceFilename(level - 1);
}

ZUKString ZUKComBaseSmartGeom::GetResourceClass(int level)
{
    return level <= 0 ? "ZUKComBaseSmartGeom" : ZUKStateCommand::GetResourceClass(level - 1);
}

int ZUKComBaseSmartGeom::IsOtherResourceFile(int level)
{
    return level <= 0 ? 1 : ZUKStateCommand::IsOtherResourceFile(level - 1);
}

ZUKStatusChangeRC ZUKComBaseSmartGeom::Activate2(ZUKCommand*, ZUKNotification*)
{
    return ZUKStatusChangeRC::Completed;
}

ZUKStatusChangeRC ZUKComBaseSmartGeom::Cancel2(ZUKCommand*, ZUKNotification*)
{
    return ZUKStatusChangeRC::Completed;
}

ZUKStatusChangeRC ZUKComBaseSmartGeom::AutoDimCst(ZUKCommand*, ZUKNotification*)
{
    return ZUKStatusChangeRC::Completed;
}

// Used by MustUndo, and only for an interruption of a command built with undoAtInterrupt.
unsigned char ZUKComBaseSmartGeom::IsUndoAtInterruptNecessary() const
{
    return 1;
}

// Conditions

void ZUKComBaseSmartGeom::Report(const char* message)
{
    ZUKSysLogAbend("Command %30s [%#x] : %s", GetName().c_str(), TraceAddress(GetImpl()), message);
}

/// Null, after a report, when the agent modified last is no pick agent.
ZUKSketchingAssistant* ZUKComBaseSmartGeom::GetLastAssistant()
{
    ZUKDialogAgent* const agent = GetLastModifiedAgent();
    auto* const assistant = ZUKSysDynamicCast<ZUKSketchingAssistant>(agent);
    if (!agent)
        Report("Invalid argument for __AssertAgentIsAnAssistant local function in ZUKComBaseSmartGeom\n");
    else if (!assistant)
        Report("Error in ZUKComBaseSmartGeom::SetGripPoint : Dialog Transition Action triggered on the valuation of "
               "an invalid Dialog Agent!\n");
    return assistant;
}

ZUKStateCondition* ZUKComBaseSmartGeom::IsLastSktAssistantPrevaluation(ZUKCommand* agent, ZUKNotification* notification)
{
    // The condition is kept in _Conditions as well as returned to the caller.
    return _Conditions.emplace_back(
        ZUKNew<ZUKLastSktAssistantCondition>(*this, agent, notification, &ZUKComBaseSmartGeom::OnPrevaluation));
}

ZUKStateCondition* ZUKComBaseSmartGeom::IsLastSktAssistantValuation(ZUKCommand* agent, ZUKNotification* notification)
{
    return _Conditions.emplace_back(
        ZUKNew<ZUKLastSktAssistantCondition>(*this, agent, notification, &ZUKComBaseSmartGeom::OnValuation));
}

unsigned char ZUKComBaseSmartGeom::OnPrevaluation(void*)
{
    ZUK_TRACE(trace, "%s::OnPrevaluation returned : ", GetName().c_str());
    ZUKSketchingAssistant* const agent = GetLastAssistant();
    return Traced(agent && agent->GetValuation() == ZUKSketchingAssistant::ValuationMode::Prevaluation);
}

unsigned char ZUKComBaseSmartGeom::OnValuation(void*)
{
    ZUK_TRACE(trace, "%s::OnValuation returned : ", GetName().c_str());
    ZUKSketchingAssistant* const agent = GetLastAssistant();
    return Traced(agent && agent->GetValuation() == ZUKSketchingAssistant::ValuationMode::Valuation);
}

// Lets typed values take the place of a click: it holds once the agent has an output and every
// parameter of the shape is typed.
unsigned char ZUKComBaseSmartGeom::ParamsValuated(void*)
{
    ZUK_TRACE(trace, "%s::ParamsValuated returned : ", GetName().c_str());
    const ZUKSketchingAssistant* const agent = GetLastAssistant();
    if (!agent)
        return 0;
    return Traced(agent->IsOutputSet() && AreAllParametersTyped(*GetSketchingElement()));
}

// Actions

/// The pick agent on which an action works, and its position. Null, after a report, when either is missing.
ZUKSketchingAssistant* ZUKComBaseSmartGeom::GetActingAssistant(ZUKMathPoint2D& position)
{
    ZUKSketchingAssistant* const agent = GetLastAssistant();
    if (!agent)
        return nullptr;

    const ZUKMathPoint2D* projected = nullptr;
    // On failure the caller's position is left as it was, so it may be used only when an agent is
    // returned.
    if (agent->GetProjectedPos(projected) != S_OK)
    {
        Report("Error in ZUKComBaseSmartGeom : Standard action used in an invalid context.");
        return nullptr;
    }
    position = *projected;
    return agent;
}

// Lets the shape follow the pointer. No grip point is fixed here, and the answer is 1 even if the
// update fails.
unsigned char ZUKComBaseSmartGeom::RubberElem(void*)
{
    ZUK_TRACE(trace, "%s::RubberElem\n", GetName().c_str());
    Vec2 position;
    Elements created;
    // The order of the tests matters, since GetActingAssistant fills the position that Update
    // reads.
    if (GetActingAssistant(position) && GetSmartGeometry()->Update(position.data(), &created, nullptr) == S_OK)
        KeepPending(created);
    return 1;
}

// Fixes a grip point of the shape at the agent's position. The grip point and the model constraint
// are made even when the update fails; only the handling of its element lists is then skipped.
unsigned char ZUKComBaseSmartGeom::SetGripPoint(void* lastPoint)
{
    ZUK_TRACE(trace, "%s::SetGripPoint\n", GetName().c_str());
    Vec2 position;
    ZUKSketchingAssistant* const agent = GetActingAssistant(position);
    if (!agent)
        return 1;

    Elements created;
    Elements modified;
    const bool updated = GetSmartGeometry()->Update(position.data(), &created, &modified) == S_OK;
    FixGripPoint(*agent, position);
    agent->CreateModelConstraint(nullptr);
    if (!updated)
        return 1;

    KeepPending(created);
    // At the last point nothing needs to follow the pointer any more, so the elements become
    // pickable again. The created ones were made pending just above and are released here with the
    // modified ones.
    if (lastPoint)
    {
        SetPending(modified, false);
        SetPending(created, false);
    }
    return 1;
}

// Adds the elements to the list that Finish commits, then shuts them out of picking.
void ZUKComBaseSmartGeom::KeepPending(const Elements& elements)
{
    for (IUnknown* element : elements)
        ZUKAppendComponent(GetCreatedElements(), element);
    SetPending(elements, true);
}

void ZUKComBaseSmartGeom::FixGripPoint(ZUKSketchingAssistant& agent, const ZUKMathPoint2D& position)
{
    IUnknown* point = nullptr;
    const bool onPoint = agent.GetCoincidentPoint(point) == S_OK;
    if (onPoint)
    {
        // The existing point itself is handed over, without coordinates, so the shape shares it.
        // _ReusedPoint later makes RefreshSketch evaluate the sketch even if no constraint was
        // created.
        GetSmartGeometry()->SetGripPointData(&point, nullptr);
        _ReusedPoint = true;
    }
    else
    {
        // The point is made before the coordinates are set as grip data.
        if (!g_ZUKSketchEndPoints)
            MakePointIfRequired(position);
        GetSmartGeometry()->SetGripPointData(nullptr, position.data());
    }
    ZUKBaseUnknown_var::Adopt(point).Reset(); // only now, as the shape may have swapped it for another
}

// Makes a point only if the shape has a geometry access, the data of its first listed access can
// be read, and the command asks for one at the current grip index.
void ZUKComBaseSmartGeom::MakePointIfRequired(const ZUKMathPoint2D& position)
{
    ZUKISketchingElement* const shape = GetSketchingElement();
    const ZUKRawCollint* accesses = nullptr;
    if (shape->GetGeomAccesses(accesses) != S_OK || accesses->IsEmpty())
        return;

    const int access = (*accesses)[1];
    if (shape->GetPointData(access, nullptr, nullptr) != S_OK || IsNewPointRequired(GetGripPointIndex()) != 1)
        return;

    const auto point = ZUKAsk<IUnknown>(&ZUKISketchingElement::GetModelAccess, shape, access, position.data());
    // A point that was there already is not listed, so the commit does not take it for a new
    // element.
    if (point.result == S_FALSE) // made by this call
        ZUKAppendComponent(GetCreatedElements(), point);
}

// The end of the command

ZUKStatusChangeRC ZUKComBaseSmartGeom::Cancel(ZUKCommand* from, ZUKNotification* notification)
{
    auto result = ZUKStatusChangeRC::Completed;
    // Another kind of notification neither undoes nor finishes anything, but the decoders are
    // still removed below if the command asked for that.
    if (const auto* const cancellation = ZUKSysDynamicCast<ZUKStateCancelNotification>(notification))
    {
        if (MustUndo(cancellation->GetType()))
            Abandon(cancellation->GetType());
        else
            result = Finish(from, notification);
    }

    // The decoders go last, after both endings have finished with the agents.
    if (_RemoveDecoders)
    {
        for (ZUKDialogAgent* agent : ListAgents())
            ZUKSktDecoderToolbox::RemoveDecoders(*agent);
    }
    return result;
}

// Returns an empty list when the agents cannot be obtained and strips null entries otherwise, so
// callers can use each pointer without a test.
ZUKListPtrZUKDialogAgent ZUKComBaseSmartGeom::ListAgents()
{
    ZUKListPtrZUKDialogAgent agents;
    if (GetAgents(agents) != 0)
        return {};
    // Locate answers 0 once no null is left, which ends the loop.
    while (agents.Locate(nullptr) != 0)
        agents.RemoveValue(nullptr);
    return agents;
}

// An undo always takes the work back. An interruption does so only if the command was built for it
// and still finds it necessary; otherwise the shape drawn so far is kept through Finish. Any other
// cancel type also leads to Finish.
bool ZUKComBaseSmartGeom::MustUndo(CancelType why) const
{
    return why == CancelType::Undo ||
           (why == CancelType::Interruption && _UndoAtInterrupt && IsUndoAtInterruptNecessary() != 0);
}

void ZUKComBaseSmartGeom::Abandon(CancelType why)
{
    ZUK_TRACE(trace, "%s::Cancel Interruption avec Undo.\n", GetName().c_str());
    for (ZUKDialogAgent* agent : ListAgents())
        agent->InitializeAcquisition();
    // The shape may be missing when the command ends early, so it is tested before its parameters
    // are let go.
    if (ZUKISketchingElement* const shape = GetSketchingElement())
        shape->UnrefParams();

    // When the user undoes the command, the editor is taking it back already.
    if (why == CancelType::Interruption)
        ExecuteUndoAtEnd();
}

ZUKStatusChangeRC ZUKComBaseSmartGeom::Finish(ZUKCommand* from, ZUKNotification* notification)
{
    ZUK_TRACE(trace, "%s::Cancel Fin de commande.\n", GetName().c_str());
    // With nothing created there is no commit, dimension or refresh, but Cancel2 and AutoDimCst
    // still run.
    const bool commits = HasCreatedElements() != 0;
    if (commits)
        CommitShape();
    const ZUKStatusChangeRC result = Cancel2(from, notification);

    if (const auto* const settings = ZUKSketcherSettings::GetSketcherSettings(); commits && settings)
    {
        // Dimensions come before the refresh, so that one refresh covers both the shape and its
        // dimensions.
        if (settings->GetCreateDimensionalCst())
            CreateDimensions();
        RefreshSketch(settings->GetCreateDimensionalCst());
    }
    // Its status is ignored; the result of Cancel2 is what the caller gets.
    AutoDimCst(from, notification);
    return result;
}

// A shape that offers model access is validated through it, and ValidateData is the fallback for
// the others.
void ZUKComBaseSmartGeom::CommitShape()
{
    if (const auto modelAccess = ZUKQuery<ZUKISktModelAccess>(GetSmartGeometry()))
        modelAccess->ValidateModel(GetCreatedElements());
    else
        GetSmartGeometry()->ValidateData(GetCreatedElements());
}

/// Each parameter knows whether it was typed, and so deserves a dimension.
void ZUKComBaseSmartGeom::CreateDimensions()
{
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    if (GetSketchingElement()->GetParams(parameters.Out()) != S_OK)
        return;
    while (const auto parameter = NextParameter(*parameters))
    {
        // Parameters that are not constraints are passed over.
        if (auto* const candidate = ZUKSysDynamicCast<ZUKSktConstraint>(parameter.Get()))
            candidate->CreateModelConstraint(GetCreatedElements());
    }
}

void ZUKComBaseSmartGeom::RefreshSketch(bool withDimensions)
{
    const auto sketch = ZUKAsk<ZUKISketch>(ZUKSktEditorToolbox::GetEditorActiveSketchForm, GetEditor());
    if (!sketch)
        return;

    // Without a list, all that is known is whether dimensions may have been made.
    const Elements* const created = GetCreatedElements();
    const bool changed = created ? !created->IsEmpty() : withDimensions;
    // A list holding just a line gives changed but not constrained, so the sketch is only updated,
    // unless a reused point also calls for an evaluation. With no list and dimensions on, both
    // steps run.
    const bool constrained = created ? std::any_of(created->begin(), created->end(), NeedsSolving) : withDimensions;
    // The evaluation goes first, so that the update follows the evaluated sketch.
    if (constrained || _ReusedPoint)
        sketch->Evaluate();
    if (changed)
        sketch->Update();
}
