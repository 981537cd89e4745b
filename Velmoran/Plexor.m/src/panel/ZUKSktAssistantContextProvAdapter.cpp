/*
 * Fills the contextual menu when a sketching agent is sent a context notification. Decode first
 * settles which elements are picked, taking them from the model or picking them itself. Without a
 * pick it offers to reset the direction and the constraint; with one it offers the constraint
 * types that are possible between the current shape and the picked element. Last, the parameters
 * of the current shape add their own items to a submenu, which relies on the pick having been
 * stored in the model before.
 */
#include <ZUKSktAssistantContextProvAdapter.h>

#include "Assertions.h"
#include "core/RelatedParameters.h"
#include "core/TraceAddress.h"
#include "core/ZUKSktAssistantDecoderNotif.h"
#include "panel/ConstraintActions.h"
#include "panel/ReferenceActions.h"

#include <ZUKDlgMenu.h>
#include <ZUKISketchingElement.h>
#include <ZUKISketchingManager.h>
#include <ZUKISktConstraintParent.h>
#include <ZUKISktCstStaticQuery.h>
#include <ZUKISktSmartGeomGPModifier.h>
#include <ZUKLog.h>
#include <ZUKNotifSenderDecorator.h>
#include <ZUKSO.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktConstraintManager.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

namespace
{

ZUKTrace trace("OMBRIX_CTXT", "Sketcher ombrix Contextual acquisition traces");

ZUKHandle<ZUKISktConstraintParent> ConstraintParentIn(ZUKPathElement& path)
{
    return ZUKAsk<ZUKISktConstraintParent>(ZUKSktAssistantToolbox::GetValidConstraintParent, path);
}

/// One section of the menu. It always starts with a separator.
void AddConstraintSection(ZUKSketchingAssistant& agent, const ZUKListPtrZUKSktCstType& types, ZUKDialog& menu)
{
    ZUKNew<ZUKDlgSeparatorItem>(&menu, "AssistantSeparator");
    for (ZUKSktCstType* entry : types)
    {
        // The handle takes over the reference that comes with the list entry, so the list must not
        // be used again after this loop. A null entry is reported and skipped.
        if (const auto type = ZUKHandle<ZUKSktCstType>::Adopt(entry))
            ZUKNew<ZUKSktCreateCstAction>(agent, *type)->BuildMenuItem(&menu);
        else
            AssertFailed("Invalid cst manager");
    }
}

} // namespace

ZUKSktAssistantContextProvAdapter::ZUKSktAssistantContextProvAdapter(const GUID& decoderIID) : _DecoderIID(decoderIID)
{
}

// The notification decorator is left out. The copy makes its own at its first background pick, so
// that two destructors do not dispose of the same one.
ZUKSktAssistantContextProvAdapter::ZUKSktAssistantContextProvAdapter(const ZUKSktAssistantContextProvAdapter& other)
    : ZUKBaseUnknown(),
      ZUKISktContextProvider(),
      _BackgroundPick(other._BackgroundPick),
      _SketchFormPath(other._SketchFormPath),
      _DecoderIID(other._DecoderIID)
{
}

ZUKSktAssistantContextProvAdapter::~ZUKSktAssistantContextProvAdapter()
{
    // Detaching takes the decorator out of the handle, which then no longer releases it; the
    // delayed destruction does that instead.
    if (_NotifDecorator)
        _NotifDecorator.Detach()->RequestDelayedDestruction();
}

void ZUKSktAssistantContextProvAdapter::InitDecode()
{
    // The method returns nothing, so a failure can only be asserted.
    if (FAILED(PostInitDecode()))
        AssertFailed("Failure in PostInitDecode");
}

void ZUKSktAssistantContextProvAdapter::ResetDecode()
{
    if (FAILED(PreResetDecode()))
        AssertOnBool();
}

HRESULT ZUKSktAssistantContextProvAdapter::Decode(ZUKCommand* sender, ZUKNotification* notification)
{
    auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl());
    if (!sender || !notification || !agent)
        return AssertOnPointer("Entry pointer is null");
    ZUK_TRACE(trace, "\n>>>> ZUKSktAssistantContextProvAdapter::Decode [0x%xExt:%s] <<<<\n", TraceAddress(this),
              agent->GetName().c_str());
    ZUK_TRACE(trace, "  Emmetteur : 0x%x/%s\n  Notification type : %s\n", TraceAddress(sender),
              sender->GetName().c_str(), notification->IsA());

    const auto* context = ZUKSysDynamicCast<ZUKContext>(notification);
    // Any other notification, or a context without a menu, is left alone with S_FALSE.
    if (!context || !context->GetContextualMenu())
        return S_FALSE;
    ZUKDlgContextualMenu& menu = *context->GetContextualMenu();
    const auto picked = FindPickedElements(*agent, sender, notification);
    const auto shape = ZUKAsk<ZUKISketchingElement>(&ZUKSketchingAssistant::GetCurrentElem, agent);

    HRESULT result = S_FALSE;
    // With nothing picked, the null line asks for the item that resets the direction. The answer
    // is then that of the reset item.
    if (!picked)
    {
        BuildDirGPMenuRep(*agent, menu, nullptr);
        SeparateFromPrevious(menu);
        result = ZUKNew<ZUKSktResetCstAction>(*agent)->BuildMenuItem(&menu);
    }
    else if (shape && picked->GetPath(0))
        result = BuildConstraintItems(*agent, *shape, *picked->GetPath(0), menu);
    // The parameters get their submenu whether or not something was picked, and it does not affect
    // the result. S_FALSE can therefore come back although the menu has gained a submenu.
    if (shape)
        BuildParameterMenu(*shape, menu, sender, notification);
    return result;
}

/// Those that another decoder has found for this event, if any; they are left in the model for the parameters.
ZUKHandle<ZUKSO> ZUKSktAssistantContextProvAdapter::FindPickedElements(ZUKSketchingAssistant& agent, ZUKCommand* sender,
                                                                       ZUKNotification* notification)
{
    ZUKHandle<ZUKSO> picked;
    if (agent.GetModel().GetSelectedElems(*picked.Out()) == S_OK)
        return picked;

    picked = DecodeAllSelectedElems(sender, notification);
    if (picked)
        ZUK_TRACE(trace, "  Picking effectif. Nb elements pickes : %d\n", picked->GetSize());
    // An empty pick is stored as well, as null.
    agent.GetModel().SetSelectedElems(picked);
    return picked;
}

ZUKHandle<ZUKSO> ZUKSktAssistantContextProvAdapter::__DecodeAllSelectedElems(ZUKCommand* sender,
                                                                             ZUKNotification* notification)
{
    auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl());
    // The path of the sketch form is required only for background picking, where the decorator is
    // initialised with it.
    if (!agent || (_BackgroundPick && !_SketchFormPath))
    {
        AssertOnPointer();
        return nullptr;
    }

    // The background is tried first if that is enabled. When it yields nothing usable, the
    // ordinary decoding takes over, just as it does when background picking is off.
    ZUKHandle<ZUKSO> picked = _BackgroundPick ? PickInBackground(*agent, sender, notification) : nullptr;
    if (!picked)
        picked = ZUKSktDecoderToolbox::DecodeAllSelectedElems(sender, notification);
    // The invalid parents are taken out of the picked set itself. Any status other than S_OK
    // discards the whole set, and Decode then goes on as if nothing had been picked.
    return picked && ZUKSktAssistantToolbox::RemoveInvalidParents(*agent, *picked) == S_OK ? picked : nullptr;
}

ZUKHandle<ZUKSO> ZUKSktAssistantContextProvAdapter::PickInBackground(ZUKSketchingAssistant& agent, ZUKCommand* sender,
                                                                     ZUKNotification* notification)
{
    // Made at the first background pick and kept for later ones. Only the sender and the position
    // are renewed for each event.
    if (!_NotifDecorator)
    {
        _NotifDecorator = ZUKNew<ZUKNotifSenderDecorator>(&agent);
        _NotifDecorator->Init(_SketchFormPath);
    }
    _NotifDecorator->SetDecodingInformations(sender, agent.GetModel().GetDecodedPos());
    const auto path = ZUKSktDecoderToolbox::DecodeSelectedElement(_NotifDecorator, notification);
    // An element that cannot be the parent of a constraint counts as no pick, which lets the
    // caller fall back on the ordinary decoding.
    if (!path || !ConstraintParentIn(*path))
        return nullptr;

    auto picked = ZUKNew<ZUKSO>();
    picked->AddElement(path);
    return picked;
}

ZUKFrmEditor* ZUKSktAssistantContextProvAdapter::__GetAgentEditor(ZUKBaseUnknown* object)
{
    // A null object quietly gives a null editor; an object that is no dialog agent is also
    // reported.
    const auto* agent = ZUKSysDynamicCast<ZUKDialogAgent>(object);
    if (object && !agent)
        AssertOnPointer();
    return agent ? agent->GetEditor() : nullptr;
}

HRESULT ZUKSktAssistantContextProvAdapter::BuildDirGPMenuRep(ZUKSketchingAssistant& agent, ZUKDlgContextualMenu& menu,
                                                             QVDLine2D* line)
{
    // The separator and the item are added only if the current shape can take a direction
    // reference. A picked line leads to the item that sets it, a null line to the one that resets
    // it.
    const auto modifier = ZUKAsk<ZUKISktSmartGeomGPModifier>(&ZUKSketchingAssistant::GetCurrentElem, agent);
    if (modifier)
    {
        SeparateFromPrevious(menu);
        ZUKNew<ZUKSktSetDirGPRefAction>(agent, line)->BuildMenuItem(&menu);
    }
    return modifier.result;
}

HRESULT ZUKSktAssistantContextProvAdapter::BuildConstraintItems(ZUKSketchingAssistant& agent,
                                                                ZUKISketchingElement& shape, ZUKPathElement& picked,
                                                                ZUKDlgContextualMenu& menu)
{
    const auto parent = ConstraintParentIn(picked);
    if (!parent)
        return S_FALSE;
    // A picked line can serve as a direction reference whether or not a constraint is possible
    // with it, so its item comes before the queries below, which may end the method early.
    if (const auto line = ZUKQuery<QVDLine2D>(parent))
        BuildDirGPMenuRep(agent, menu, line);

    const auto query = ZUKQuery<ZUKISktCstStaticQuery>(&shape);
    if (!query)
        return S_FALSE;
    const auto sketch = ZUKAsk<ZUKISketchingManager>(ZUKSktEditorToolbox::GetUIActiveObject);
    ZUKHandle<ZUKSktConstraintManager> manager;
    // A missing sketch passes on the status of its own request, and the manager is used only after
    // S_OK.
    if (const HRESULT result = sketch ? sketch->GetCstManager(manager.Out()) : sketch.result; result != S_OK)
        return result;
    ZUKRawCollint accesses;
    if (const HRESULT result = query->GetAccessesSubset(accesses); result != S_OK)
        return result;

    // Stays S_FALSE until one access yields types. If the accesses are 1, 2 and 5 and only 2 has
    // possible types, the menu gets a single section and the result is S_OK.
    HRESULT result = S_FALSE;
    for (const int access : accesses)
    {
        // The list is declared inside the loop, so each access starts with an empty one.
        if (ZUKListPtrZUKSktCstType types; manager->GetPossibleCstTypes(shape, access, parent, nullptr, types) == S_OK)
        {
            AddConstraintSection(agent, types, menu);
            result = S_OK;
        }
    }
    return result;
}

void ZUKSktAssistantContextProvAdapter::BuildParameterMenu(ZUKISketchingElement& shape, ZUKDlgContextualMenu& menu,
                                                           ZUKCommand* sender, ZUKNotification* notification)
{
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    ZUKBaseUnknown_var decoderObject;
    // The notification sent to the parameters carries the object found for the decoder's
    // identifier, so without that object there is no submenu at all.
    if (shape.GetParams(parameters.Out()) != S_OK || !parameters ||
        QueryInterface(_DecoderIID, decoderObject.Out()) != S_OK)
        return;

    ZUKHandle<ZUKDlgSubMenu> submenu;
    bool filled = false;
    while (const auto parameter = NextParameter(*parameters))
    {
        const auto provider = ZUKQuery<ZUKISktContextProvider>(parameter);
        // A parameter that offers no menu is passed over and does not cause the submenu to be
        // made.
        if (!provider)
            continue;
        // The submenu waits for the first parameter that can fill it, so a shape without such
        // parameters adds neither a separator nor an empty entry.
        if (!submenu)
        {
            SeparateFromPrevious(menu);
            submenu = ZUKNew<ZUKDlgSubMenu>(&menu, "ParamSub");
            SetMenuTexts(*submenu);
        }
        // The compound assignment calls Decode on every provider. A short-circuiting logical or
        // would stop asking after the first success, and the remaining parameters would lose their
        // items.
        filled |= provider->Decode(sender, ZUKNew<ZUKSktAssistantCtxDecoderNotif>(*decoderObject, notification,
                                                                                  submenu.Get())) == S_OK;
    }
    // The submenu stays visible but greyed when none of its providers answered S_OK.
    if (submenu && !filled)
        submenu->SetSensitivity(ZUKDlgSensitivity::Insensitive);
}
