/*
 * Builds, refreshes and takes down the assistant's palette fields. GetRep puts one coordinate
 * group and one group per parameter panel into a bag, and records their widgets in _CoordEditors,
 * _ParamDialogs and _ParamReps, the lists by which decoding later recognises a sender. Building
 * also fixes _Mode, which tells refreshing and decoding whether the first editor is an angle or U.
 * InvalidateRep undoes this group by group, and the decoder is detached once no coordinate editor
 * is left.
 */
#include "panel/ZUKSktAssistantFrmTlbVisu.h"

#include "core/RelatedParameters.h"
#include "geometry/Planar.h"
#include "geometry/ZUKSktSafeCast.h"
#include "panel/ModelUnit.h"

#include <QVDLine2D.h>
#include <ZUKDlgLabel.h>
#include <ZUKEnvironment.h>
#include <ZUKFrmEditor.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktGripPointModifier.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktFreezableOrlUnitFrame.h>
#include <ZUKStateCommand.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantFrmTlbVisu, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktAssistantFrmTlbVisu, ZUKISktFrmTlbDecoder);

ZUKTrace ZUKSktAssistantFrmTlbVisu::_Trace("OMBRIX_TLBACQ", "Sketching Assistant toolbar decode traces.");

namespace
{

const ZUKEnvSwitch uvEditorsLast("SKT_UVEDITORS_LAST");

constexpr int ExpectedGroups = 3;
// One "Name" label plus a label and an editor for each of U and V: 1 + 2 + 2 = 5.
constexpr int ExpectedCoordinateDialogs = 5;

/// `S_OK` when no other agent of the command is acquiring.
HRESULT AcquiresAlone(const ZUKDialogAgent& agent)
{
    const auto* command = ZUKSysDynamicCast<ZUKStateCommand>(agent.GetCallingCommand());
    ZUKFrmEditor* editor = command ? command->GetEditor() : nullptr;
    const ZUKSDO* shown = editor ? editor->GetSDO() : nullptr;
    if (!shown || shown->GetSize() == 0)
        return E_FAIL;
    // A single displayed object is taken to be this agent, without a comparison.
    if (shown->GetSize() == 1)
        return S_OK;

    for (int position = 1; position <= shown->GetSize(); ++position)
    {
        const auto* other = ZUKSysDynamicCast<ZUKDialogAgent>(shown->GetElement(position));
        // Only another dialog agent that is activated counts as a rival; displayed objects of
        // other types and idle agents are passed over.
        if (other && !other->IsEqual(&agent) && other->IsActivated())
            return S_FALSE;
    }
    return S_OK;
}

HRESULT ShowValue(ZUKCommand* dialog, const ZUKIOrlMagnitude_var& magnitude, double value)
{
    auto* editor = SafeCast<ZUKSktFreezableOrlUnitFrame>(dialog);
    if (!editor)
        return AssertOnPointer();
    editor->SetIfPossible(magnitude, value);
    return S_OK;
}

} // namespace

HRESULT ZUKSktAssistantFrmTlbVisu::GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep)
{
    if (!parent)
        return AssertOnPointer();

    // The palette lays the widgets out in the order in which they are made.
    const auto bag = ZUKNew<ZUKWexDialogBagRep>(this, parent, ExpectedGroups);
    // The switch changes only when the parameter widgets are created, before or after the
    // coordinates. The coordinate group is the first child of the bag either way.
    if (uvEditorsLast)
        BuildParamReps(parent);
    bag->AddChildRep(BuildCoordinateRep(parent));
    if (!uvEditorsLast)
        BuildParamReps(parent);
    for (ZUKWexDialogRep* group : _ParamReps)
        bag->AddChildRep(group);

    // A palette with labels alone has nothing to decode, so the decoder is attached only when
    // there is at least one editor or parameter widget.
    const bool hasEditors = !_CoordEditors.IsEmpty() || !_ParamDialogs.IsEmpty();
    if (hasEditors && !_DecoderAgent.Attach(*this))
        AssertOnBool("Could not add decoder agent");

    ZUKHandOver(rep, bag);
    return S_OK;
}

HRESULT ZUKSktAssistantFrmTlbVisu::UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification*)
{
    if (!rep)
        return AssertOnPointer();

    // The result is kept back while the parameter groups are refreshed, so a missing position does
    // not stop them. Their own answers are not passed on.
    const HRESULT result = RefreshCoordinateEditors();
    for (const ZUKWexDialogRep* group : _ParamReps)
    {
        if (const auto panel = ZUKQuery<ZUKIWexDialogForAgent>(group->GetModelID()))
            panel->UpdateRep(group, nullptr);
    }
    return result;
}

HRESULT ZUKSktAssistantFrmTlbVisu::InvalidateRep(const ZUKWexDialogRep* rep)
{
    if (!rep)
        return AssertOnPointer();
    const auto* bag = SafeCast<ZUKWexDialogBagRep>(rep->GetImpl());
    if (!bag)
        return E_UNEXPECTED;

    for (int position = 1; position <= bag->GetChildCount(); ++position)
    {
        ZUKWexDialogRep& child = *bag->GetChild(position);
        // Membership in _ParamReps tells the two kinds of group apart, so it has to be tested
        // before ForgetParamRep removes the entry.
        if (_ParamReps.Locate(&child) != 0)
            ForgetParamRep(child);
        else
            ForgetCoordinateRep(child);
    }
    return S_OK;
}

HRESULT ZUKSktAssistantFrmTlbVisu::GetHVDisplayAbility()
{
    ZUK_TRACE(_Trace, "### ZUKSktAssistantFrmTlbVisu::GetHVDisplayAbility() ----->\n");

    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return E_FAIL;
    if (settings->GetShowCoordinateEditors())
        return S_OK;

    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, GetAgent());
    if (!shape)
        return E_FAIL;

    // Otherwise the coordinates are shown only where the palette would be empty without them.
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    // A shape without a parameter list offers no field of its own, so the coordinates appear
    // unless another agent is acquiring.
    if (shape->GetParams(parameters.Out()) != S_OK)
        return AcquiresAlone(GetAgent());
    while (const auto parameter = NextParameter(*parameters))
    {
        // One parameter with a panel is enough to fill the palette, which hides the coordinates.
        if (ZUKQuery<ZUKIWexDialogForAgent>(parameter))
            return S_FALSE;
    }
    return S_OK;
}

ZUKSktAssistantFrmTlbVisu::AngleReference ZUKSktAssistantFrmTlbVisu::GetAngleReference() const
{
    AngleReference reference;
    ZUKHandle<QVDLine2D> line;
    // On failure the caller sees it in result, while direction stays at its default (1,0).
    reference.result = ZUKSktAssistantToolbox::GetCurrentGPModifiers(GetAgent(), &reference.modifiers,
                                                                     reference.root.data(), line.Out());
    // The line gives only the direction; its origin is dropped, because the root is already set by
    // the call above. Without a line the angle is measured from (1,0).
    if (Vec2 origin; line)
        line->GetLineData(origin.data(), reference.direction.data());
    reference.line = line;
    return reference;
}

ZUKHandle<ZUKWexDialogStdRep> ZUKSktAssistantFrmTlbVisu::BuildCoordinateRep(ZUKDialog* parent)
{
    const AngleReference reference = GetAngleReference();
    // Modifiers are bit flags, so the direction flag is tested on its own and others may be set
    // beside it.
    const bool angle = reference.result == S_OK && (reference.modifiers & ZUKISktGripPointModifier::DirectionReference);
    // The mode is set before any editor is made, since RefreshCoordinateEditors below already
    // depends on it.
    _Mode = angle ? Mode::Angle : Mode::Coordinates;

    const ZUKIOrlMagnitude_var magnitude = angle ? AngleMagnitude() : LengthMagnitude();
    if (!magnitude)
        AssertFailed("ZUKSktAssistantFrmTlbVisu::GetRep no magnitude available <<\n");

    const bool shown = GetHVDisplayAbility() == S_OK;
    auto rep = ZUKNew<ZUKWexDialogStdRep>(this, parent, shown ? ExpectedCoordinateDialogs : 0);
    const auto add = [&](ZUKDialog* dialog)
    {
        GetAgent().AddPanelForNLS(dialog);
        rep->AddDialog(dialog);
    };
    // Only the editor enters _CoordEditors, not its label. The order of the calls therefore gives
    // the positions by which decoding tells U from V.
    const auto addField = [&](const char* label, const char* name)
    {
        add(ZUKNew<ZUKDlgLabel>(parent, label));
        const auto editor = ZUKNew<ZUKSktFreezableOrlUnitFrame>(parent, name, magnitude, 0.0, ZUKDlgStyle());
        add(editor);
        _CoordEditors.Append(editor);
    };

    if (shown)
        add(ZUKNew<ZUKDlgLabel>(parent, "Name"));
    // The angle field is made even when the coordinates are hidden; only the "Name" label then
    // falls away.
    if (angle)
        addField("AngleLabel", "AngleEditor");
    else if (shown)
    {
        addField("ULabel", "UEditor");
        addField("VLabel", "VEditor");
        RefreshCoordinateEditors();
    }
    return rep;
}

void ZUKSktAssistantFrmTlbVisu::BuildParamReps(ZUKDialog* parent)
{
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, GetAgent());
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    if (!shape || shape->GetParams(parameters.Out()) != S_OK)
        return;

    while (const auto parameter = NextParameter(*parameters))
    {
        const auto panel = ZUKQuery<ZUKIWexDialogForAgent>(parameter);
        ZUKHandle<ZUKWexDialogRep> group;
        // A parameter without a panel, or whose panel makes no group, gets no field and does not
        // stop the others.
        if (!panel || panel->GetRep(parent, group.Out()) != S_OK || !group)
            continue;

        for (ZUKDialog* dialog : group->GetDialogs())
        {
            GetAgent().AddPanelForNLS(dialog);
            _ParamDialogs.Append(dialog);
        }
        _ParamReps.Append(group);
    }
}

HRESULT ZUKSktAssistantFrmTlbVisu::RefreshCoordinateEditors()
{
    const ZUKMathPoint2D* position = nullptr;
    if (const HRESULT result = GetAgent().GetProjectedPos(position); result != S_OK)
        return result;

    // Having no editors is normal while the coordinates are hidden, but unexpected when the
    // settings ask for them.
    if (_CoordEditors.IsEmpty())
    {
        const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
        return settings && settings->GetShowCoordinateEditors() ? E_UNEXPECTED : S_OK;
    }

    if (_Mode == Mode::Coordinates)
    {
        const ZUKIOrlMagnitude_var length = LengthMagnitude();
        // The model's position is converted to the standard unit of the magnitude before it is
        // shown. V is written first and its answer dropped; the answer for U is returned.
        ShowValue(_CoordEditors[2], length, ToStandardValue(length, position->y()));
        return ShowValue(_CoordEditors[1], length, ToStandardValue(length, position->x()));
    }

    const AngleReference reference = GetAngleReference();
    if (reference.result != S_OK)
        return reference.result;
    // A position that gives no direction from the root has no angle, so the field keeps its former
    // value.
    const std::optional<Vec2> direction = DirectionBetween(reference.root, *position);
    if (!direction)
        return E_FAIL;
    return ShowValue(_CoordEditors[1], AngleMagnitude(), AngleBetween(reference.direction, *direction));
}

void ZUKSktAssistantFrmTlbVisu::ForgetCoordinateRep(const ZUKWexDialogRep& rep)
{
    // The group also holds labels, which were never in the list, so only its editors are taken
    // out.
    for (ZUKDialog* dialog : rep.GetDialogs())
        _CoordEditors.RemoveValue(dialog);
    if (!_CoordEditors.IsEmpty())
        return;

    // The next representation chooses its mode afresh, as the grip point may by then be of another
    // kind.
    _Mode = Mode::Undetermined;
    if (!_DecoderAgent.Detach(*this))
        AssertFailed("no ZUKIDecoderManager in ZUKSktAssistantFrmTlbVisu");
}

void ZUKSktAssistantFrmTlbVisu::ForgetParamRep(ZUKWexDialogRep& rep)
{
    // The parameter's panel gives up the group first, while the group is still registered here
    // with its dialogs.
    if (const auto panel = ZUKQuery<ZUKIWexDialogForAgent>(rep.GetModelID()))
        panel->InvalidateRep(&rep);
    for (ZUKDialog* dialog : rep.GetDialogs())
        _ParamDialogs.RemoveValue(dialog);
    _ParamReps.RemoveValue(&rep);
}
