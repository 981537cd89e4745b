/// From a typed value to a valuation of the pick agent.

#include "panel/ZUKSktAssistantFrmTlbVisu.h"

#include "constraints/ZUKSktBaseDirectionConstraint.h"
#include "constraints/parameters/ZUKSktConstraintAdapterForParam.h"
#include "core/RelatedParameters.h"
#include "core/TraceAddress.h"
#include "geometry/Planar.h"
#include "geometry/ZUKSktSafeCast.h"
#include "panel/ModelUnit.h"
#include "panel/ParameterValue.h"

#include <ZUKISketchingElement.h>
#include <ZUKISktComplexParamGeometry.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKSktFreezableOrlUnitFrame.h>
#include <ZUKSktValueFrmTlbVisu.h>

#include <algorithm>

using namespace plexor;

namespace
{

/// Which coordinate an editor replaces. The angle editor counts as the first.
constexpr int AxisU = 0;
constexpr int AxisV = 1;

// An ask that finds no form may still carry a success code, so E_FAIL replaces it; otherwise a
// caller could go on with an empty axis.
HRESULT GetSketchAxis(bool vertical, ZUKBaseUnknown_var& axis)
{
    const auto form = ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetActiveSketchForm);
    if (!form)
        return FAILED(form.result) ? form.result : E_FAIL;
    return vertical ? form->GetVAxis(axis.Out()) : form->GetHAxis(axis.Out());
}

/// The value of the parameter or, while it has none, the default that its panel extension shows.
std::optional<double> GetShownValue(IUnknown& owner, const ZUKISktParameter* parameter)
{
    const std::optional<double> value = ValueOf(parameter);
    auto* panel = ZUKSysDynamicCast<ZUKSktValueFrmTlbVisu>(&owner);
    return value || !panel ? value : panel->GetParamValue();
}

bool Holds(const ZUKWexDialogRep& group, const ZUKCommand& widget)
{
    // Widgets are matched by address, so the sender has to be the very dialog that the group
    // holds, not one of the same name.
    return std::any_of(group.GetDialogs().begin(), group.GetDialogs().end(),
                       [&](const ZUKDialog* dialog) { return dialog == &widget; });
}

} // namespace

HRESULT ZUKSktAssistantFrmTlbVisu::Decode(ZUKCommand* sender, ZUKNotification* notification)
{
    if (!sender || !notification)
        return AssertOnPointer();

    ZUK_TRACE(_Trace, "\n>>>> ZUKSktAssistantFrmTlbVisu::Decode [0x%xExt:%s] <<<<\n", TraceAddress(this),
              GetAgent().GetName().c_str());
    ZUK_TRACE(_Trace, "  Emmetteur : 0x%x/%s\n", TraceAddress(sender), sender->GetName().c_str());
    ZUK_TRACE(_Trace, "  Notification type : %s\n", notification->IsA());

    // S_FALSE stands for "not ours": it remains for any notification but an edit modification, and
    // for a sender found in neither list.
    HRESULT result = S_FALSE;
    if (ZUKSysDynamicCast<ZUKDlgEditModifyNotification>(notification))
    {
        // Locate counts from 1 and gives 0 for a stranger. The U editor is at 1 (odd) and V at 2
        // (even); an angle editor stands alone at 1 and so passes as AxisU.
        if (const int position = _CoordEditors.Locate(sender))
            result = DecodeCoordinate(*sender, position % 2 != 0 ? AxisU : AxisV);
        else if (_ParamDialogs.Locate(sender) != 0)
            result = DecodeParameter(*sender, *notification);
    }

    ZUK_TRACE(_Trace, "  ** ZUKSktAssistantFrmTlbVisu::returns %s", result == S_OK ? "S_OK\n" : "S_FALSE or E_XXX\n");
    return result;
}

/// A typed coordinate holds the point on a parallel to the other axis, and a typed angle on a ray from the root.
HRESULT ZUKSktAssistantFrmTlbVisu::DecodeCoordinate(ZUKCommand& sender, int axis)
{
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, GetAgent());
    if (!shape)
        return shape.result;
    const ZUKRawCollint* accesses = nullptr;
    if (const HRESULT result = shape->GetGeomAccesses(accesses); result != S_OK)
        return result;

    const int access = (*accesses)[1];
    const bool angle = _Mode == Mode::Angle;
    // Only the result matters here, hence the null outputs: an angle needs an access with line
    // data, a coordinate one with point data.
    HRESULT result =
        angle ? shape->GetLineData(access, nullptr, nullptr, nullptr) : shape->GetPointData(access, nullptr, nullptr);

    AngleReference reference;
    if (result == S_OK && angle)
    {
        reference = GetAngleReference();
        result = reference.result;
    }
    // A reference line from the grip point serves as parent if there is one. Otherwise a typed U
    // takes the vertical axis, since holding U at 15 leaves the point free along V; a typed V and
    // an angle take the horizontal.
    ZUKBaseUnknown_var parent = reference.line;
    if (result == S_OK && !parent)
        result = GetSketchAxis(!angle && axis == AxisU, parent);
    if (result != S_OK)
        return result;

    // The typed value is checked before any constraint is made, so a value out of range leaves the
    // model's present lock alone.
    const std::optional<Vec2> position = GetTypedPosition(sender, axis, reference);
    if (!position)
    {
        ZUK_TRACE(_Trace, "  > Valuation H/V impossible : Valeur hors limites.\n");
        return E_FAIL;
    }

    ZUKHandle<ZUKSktConstraint> candidate;
    result = shape->GetPossibleCst(access, ZUKSktConstraintType::OnReferenceLine, position->data(), parent, nullptr,
                                   candidate.Out());
    if (result != S_OK)
        return result;

    // The old lock goes only once the new candidate exists, so a failure above keeps it. It must
    // also go before the valuation, or the same coordinate would be held twice.
    DropReplacedLock(axis);
    candidate->Lock();
    ZUK_TRACE(_Trace, "  > Valuation a partir de la saisie de H ouV.\n");
    return ZUKSktAssistantToolbox::ValuateFromDOF(GetAgent(), *candidate, 0);
}

/// The current position with the typed value in place of its own. Nothing for a value out of range.
std::optional<Vec2> ZUKSktAssistantFrmTlbVisu::GetTypedPosition(ZUKCommand& sender, int axis,
                                                                const AngleReference& reference) const
{
    const auto* editor = SafeCast<ZUKSktFreezableOrlUnitFrame>(&sender);
    if (!editor)
        return std::nullopt;

    const ZUKMathPoint2D* projected = nullptr;
    // An angle is refused without a projected position, as its ray length comes from there. A
    // coordinate is still accepted, and the other one then comes from a default Vec2.
    const bool placed = GetAgent().GetProjectedPos(projected) == S_OK;
    const Vec2 current = placed ? Vec2(*projected) : Vec2();

    if (_Mode == Mode::Angle)
    {
        const double angle = editor->GetValue();
        // The negated comparison also turns away NaN, which fails every comparison. An angle equal
        // to the infinite tolerance is refused too, whereas a coordinate equal to it passes.
        if (!placed || !(std::abs(angle) < Tolerances::GetInfinite()))
            return std::nullopt;
        // The point keeps its distance from the root and only turns around it. With root (0,0),
        // current point (3,4), direction (1,0) and angle 0 the distance is 5 and the result (5,0).
        return reference.root + Distance(reference.root, current) * Rotated(reference.direction, angle);
    }

    const ZUKIOrlMagnitude_var length = LengthMagnitude();
    if (!length)
        AssertFailed("ZUKSktAssistantFrmTlbVisu::Decode no magnitude available <<\n");
    // The conversion comes before the range test, so the limit applies to the model value and not
    // to the number shown in the editor.
    const double value = ToModelValue(length, editor->GetValue());
    if (!(std::abs(value) <= Tolerances::GetInfinite()))
        return std::nullopt;
    // With the current point at (10,20), a typed 15 gives (15,20) for U and (10,15) for V.
    return axis == AxisU ? Vec2(value, current.y()) : Vec2(current.x(), value);
}

/// A value typed again replaces the first. The lock of the other coordinate stays, so that U and V give a point.
void ZUKSktAssistantFrmTlbVisu::DropReplacedLock(int axis) const
{
    ZUKSketchingAssistantModel& model = GetAgent().GetModel();
    ZUKHandle<ZUKSktConstraint> lock;
    // A lock of another type than OnReferenceLine did not come from these editors' kind of
    // constraint, so it is left in place.
    if (model.GetLockedCst(*lock.Out()) != S_OK || lock->GetType() != ZUKSktConstraintType::OnReferenceLine)
        return;

    const auto* locus = ZUKSysDynamicCast<ZUKSktBaseDirectionConstraint>(lock.Get());
    Line2 line;
    // A U lock runs along the vertical axis with direction (0,1), a V lock along the horizontal
    // with (1,0). Typing U therefore tests y: 1 means U was locked before, 0 means the lock
    // belongs to V and stays. The comparison is exact, so an oblique line does not match.
    const bool sameCoordinate = locus && locus->GetLineData(line.origin.data(), line.dir.data()) == S_OK &&
                                (axis == AxisU ? line.dir.y() : line.dir.x()) == 1.0;
    // There is a single angle field, so in angle mode a reference line lock is replaced whatever
    // its direction.
    if (_Mode == Mode::Angle || sameCoordinate)
        model.ClearCstArray();
}

HRESULT ZUKSktAssistantFrmTlbVisu::DecodeParameter(ZUKCommand& sender, ZUKNotification& notification)
{
    const auto group = std::find_if(_ParamReps.begin(), _ParamReps.end(),
                                    [&](const ZUKWexDialogRep* candidate) { return Holds(*candidate, sender); });
    if (group == _ParamReps.end())
        return S_FALSE;
    // The rank of the group counts from 1, so the first parameter group gives 1; both
    // ValuateFromDOF2 calls receive it.
    const auto index = static_cast<unsigned long>(group - _ParamReps.begin()) + 1;

    ZUK_TRACE(_Trace, "  Widget emetteur associe a un parametre.\n");
    const ZUKBaseUnknown_var owner = (*group)->GetModelID();
    if (!owner)
        return S_OK;
    const auto decoder = ZUKQuery<ZUKISktFrmTlbDecoder>(owner);
    if (!decoder)
        return E_NOINTERFACE;

    const auto parameter = ZUKQuery<ZUKISktParameter>(owner);
    // This has to be read before the owner decodes the notification, which may overwrite the
    // value. ValuateExternalParameter falls back on it when the shape rejects the new one.
    const std::optional<double> previous = GetShownValue(*owner, parameter);
    // The parameter's own extension reads its widget. Anything but S_OK ends the decoding before
    // the agent is touched.
    if (const HRESULT result = decoder->Decode(&sender, &notification); result != S_OK)
        return result;
    ZUK_TRACE(_Trace, "  Valeur de parametre valide.\n");

    // A value for a later grip point waits in its parameter.
    const auto shape = ZUKAsk<ZUKIGripPointGeometry>(&ZUKSketchingAssistant::GetCurrentElem, GetAgent());
    int gripPoint = 0;
    // Without a current grip point there is nothing to valuate, yet the parameter has taken its
    // value, so this counts as success.
    if (!shape || shape->GetCurrentGP(&gripPoint) != S_OK)
        return S_OK;
    if (!RelatedParameters(*shape, gripPoint).Contains(parameter))
    {
        ZUK_TRACE(_Trace, "  ** !! Le parametre n'est pas associe au point d'accrochage en cours de manipulation.\n");
        return S_OK;
    }
    ZUK_TRACE(_Trace, "  Le parametre est effectivement associe au point d'accrochage en cours de manipulation.\n");

    // An owner whose implementation is itself a constraint can valuate the agent directly; any
    // other needs an adapter around its parameter.
    auto* candidate = ZUKSysDynamicCast<ZUKSktConstraint>(owner->GetImpl());
    if (!candidate)
        return ValuateExternalParameter(*shape, *parameter, previous, index);

    ZUK_TRACE(_Trace, "  Parametre interne au module Plexor, valuation a partir de la contrainte associee.\n");
    // The candidate is brought to the decoded position first, so that the valuation does not work
    // from an earlier pointer position.
    candidate->UpdatePosition(GetAgent().GetModel().GetDecodedPos());
    return ZUKSktAssistantToolbox::ValuateFromDOF2(GetAgent(), *candidate, index);
}

/// A parameter that is no candidate has no locus: the shape says where its value puts the grip point.
HRESULT ZUKSktAssistantFrmTlbVisu::ValuateExternalParameter(ZUKIGripPointGeometry& shape, ZUKISktParameter& parameter,
                                                            std::optional<double> previous, unsigned long index) const
{
    ZUK_TRACE(_Trace, "  Parametre externe au module Plexor.\n");
    ZUK_TRACE(_Trace, "  Tentative de construction d'une contrainte a partir de l'element de reference.\n");
    const auto geometry = ZUKQuery<ZUKISktComplexParamGeometry>(&shape);
    if (!geometry)
        return E_NOINTERFACE;

    // This is the value after decoding, so the typed one, in contrast to previous.
    const std::optional<double> value = ValueOf(&parameter);
    if (!value)
    {
        ZUK_TRACE(_Trace, "  ** !! ERREUR : Valeur du parametre irrecuperable.\n");
        return E_FAIL;
    }
    // The null output makes this a mere trial: it asks whether the shape can place the grip point
    // for this value.
    if (geometry->GetPosFromParamValue(&parameter, *value, nullptr) != S_OK)
    {
        ZUK_TRACE(_Trace, "  ** !! Echec de construction de la contrainte, REINITIALISATION du paramtre.\n");
        // If 20 was shown and a typed 500 fails, the parameter returns to 20. Without a previous
        // value it keeps the typed one, but as Computed.
        parameter.Assign(previous.value_or(*value), ZUKISktParameter::Status::Computed);
        return E_FAIL;
    }

    ZUK_TRACE(_Trace, "  Construction de la contrainte reussit.\n");
    // The adapter makes the parameter, its value and the geometry look like a constraint, so that
    // both kinds of parameter end in the same valuation call.
    const auto adapter = ZUKNew<ZUKSktConstraintAdapterForParam>(&parameter, *value, geometry);
    return ZUKSktAssistantToolbox::ValuateFromDOF2(GetAgent(), *adapter, index);
}
