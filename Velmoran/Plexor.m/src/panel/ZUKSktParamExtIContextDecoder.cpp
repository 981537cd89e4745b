/*
 * Adds a parameter's copy item to the contextual menu. `Decode` unwraps the notification to reach
 * the agent and the menu, then asks the subclass for an action: the default one when the model
 * yields no selected elements, otherwise one for the constraint parent of the first picked path.
 * Only when there is an action does the menu get a separator and an item. The two providers at the
 * end supply the prefix and the action for their own parameter class.
 */
#include "panel/ZUKSktParamExtIContextDecoder.h"

#include "Assertions.h"
#include "core/TraceAddress.h"
#include "core/ZUKSktAssistantDecoderNotif.h"
#include "panel/ZUKSktCopyParamAction.h"

#include <ZUKDlgMenu.h>
#include <ZUKLog.h>
#include <ZUKSO.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>

using namespace plexor;

namespace
{

ZUKTrace trace("OMBRIX_CTXT");

// The context form of the notification carries the menu itself; otherwise the initial event is
// asked, if it is a contextual one. Null means that there is no menu to fill.
ZUKDialog* MenuOf(const ZUKSktAssistantDecoderNotif& notification)
{
    if (const auto* withMenu = ZUKSysDynamicCast<ZUKSktAssistantCtxDecoderNotif>(&notification))
        return withMenu->GetContext();
    const auto* context = ZUKSysDynamicCast<ZUKContext>(notification.GetInitialNotification());
    return context ? context->GetContextualMenu() : nullptr;
}

} // namespace

HRESULT ZUKSktParamExtIContextDecoder::Decode(ZUKCommand*, ZUKNotification* notification)
{
    if (!notification)
        return AssertOnPointer("Entry pointer is null");
    ZUK_TRACE(trace, "ZUKSktParamExtIContextDecoder::Decode [0x%xExt:%s]\n", TraceAddress(this), GetImpl()->IsA());
    const auto* passedOn = ZUKSysDynamicCast<ZUKSktAssistantDecoderNotif>(notification);
    if (!passedOn)
        return S_FALSE;
    auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(passedOn->GetDecoderObject().Get());
    ZUKDialog* const menu = MenuOf(*passedOn);
    if (!agent || !menu)
        return S_FALSE;

    Action action;
    // `picked` is declared in the first condition so that the later branches can use it. A picked
    // element without a valid parent leaves `action` empty: the default action is not a fallback
    // for it.
    if (ZUKHandle<ZUKSO> picked; agent->GetModel().GetSelectedElems(*picked.Out()) != S_OK)
        action = GetDefaultAction(*agent);
    else if (!picked->GetPath(0))
        return AssertOnPointer();
    else if (const auto parent =
                 ZUKAsk<IUnknown>(ZUKSktAssistantToolbox::GetValidConstraintParent, *picked->GetPath(0)))
        action = GetSelectionAction(*agent, *parent);
    if (!action)
        return S_FALSE;

    // Added only once an action is certain, so that an empty section leaves no stray separator.
    // The prefix `LenRadParam` gives the name `LenRadParamSeparator`.
    SeparateFromPrevious(*menu, (ZUKString(GetPrefix()) + "Separator").c_str());
    action->BuildMenuItem(menu);
    return S_OK;
}

class ZUKSktLenRadExtIContextProvider : public ZUKSktParamExtIContextDecoder
{
    ZUK_DATA_EXTENSION(ZUKSktLenRadExtIContextProvider, ZUKSktParamExtIContextDecoder, "ZUKSktLenRadParam");

    const char* GetPrefix() const override { return "LenRadParam"; }
    Action GetSelectionAction(ZUKSketchingAssistant& agent, IUnknown& parent) override
    {
        // The concrete parameter class is needed here because the action reads its kind to choose
        // between length and radius.
        return ZUKNew<ZUKSktCopyLenRadAction>(agent, GetParameter<ZUKSktLenRadParam>(), parent);
    }
};

class ZUKSkt3PtsCirRadExtIContextProvider : public ZUKSktParamExtIContextDecoder
{
    ZUK_DATA_EXTENSION(ZUKSkt3PtsCirRadExtIContextProvider, ZUKSktParamExtIContextDecoder, "ZUKSkt3PtsCirRadParam");

    const char* GetPrefix() const override { return "Cir3PtsParam"; }
    Action GetSelectionAction(ZUKSketchingAssistant& agent, IUnknown& parent) override
    {
        return ZUKNew<ZUKSktCopy3PtsCirRadAction>(agent, GetParameter<ZUKSktBasicParameter>(), parent);
    }
};

ZUK_IMPLEMENTS(ZUKSktLenRadExtIContextProvider, ZUKISktContextProvider);
ZUK_IMPLEMENTS(ZUKSkt3PtsCirRadExtIContextProvider, ZUKISktContextProvider);
