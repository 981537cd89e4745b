/*
 * Turns an action into a menu item and hands the action back on request. BuildMenuItem checks the
 * menu and calls the derived AddItemTo, which may use AppendItem to create a push item that holds
 * the action and takes its texts from the catalog.
 */
#include "panel/ZUKSktAssistantAction.h"

#include "Assertions.h"

#include <ZUKDlgMenu.h>
#include <ZUKMsgCatalog.h>

using namespace plexor;

namespace
{

constexpr const char* MenuCatalog = "ZUKSktActionPushItem";

} // namespace

/// An item that carries its action.
class ZUKSktActionPushItem : public ZUKDlgPushItem
{
    ZUK_CLASS(ZUKSktActionPushItem, ZUKDlgPushItem);

public:
    ZUKSktActionPushItem(ZUKDialog* menu, ZUKString name, ZUKSktAssistantAction* action, ZUKDlgStyle style)
        : ZUKDlgPushItem(menu, std::move(name), style), _Action(action)
    {
    }

    ZUKString GetResourceFilename(int index) override
    {
        // The catalog takes index 0 and the base class's files move up by one, so index 2 here
        // asks the base for its index 1.
        return index > 0 ? ZUKDlgPushItem::GetResourceFilename(index - 1) : MenuCatalog;
    }

protected:
    ZUKBaseUnknown_var SendCommandSpecificObject(const char* className, ZUKNotification* notification) override
    {
        // The names are compared by content, and a request for any other class goes to the base.
        if (_Action && std::string_view(className) == ZUKSktAssistantAction::ClassName())
            return _Action;
        return ZUKDlgPushItem::SendCommandSpecificObject(className, notification);
    }

private:
    // Keeps hold of the action while the item exists, since the code that builds the menu drops
    // its own handle straight away.
    ZUKHandle<ZUKSktAssistantAction> _Action;
};

HRESULT ZUKSktAssistantAction::BuildMenuItem(ZUKDialog* menu)
{
    return menu ? AddItemTo(*menu) : AssertOnPointer();
}

HRESULT ZUKSktAssistantAction::AppendItem(ZUKDialog& menu, const char* key, bool enabled)
{
    const auto style =
        static_cast<ZUKDlgStyle>(enabled ? ZUKDlgSensitivity::Sensitive : ZUKDlgSensitivity::Insensitive);
    SetMenuTexts(*ZUKNew<ZUKSktActionPushItem>(&menu, key, this, style));
    return S_OK;
}

void plexor::SetMenuTexts(ZUKDialog& item)
{
    // An item named Reset looks up Reset.Title and Reset.Help. An empty message leaves the present
    // text in place.
    if (auto title = ZUKMsgCatalog::BuildMessage(MenuCatalog, item.GetName() + ".Title"); !title.empty())
        item.SetTitle(std::move(title));
    if (auto help = ZUKMsgCatalog::BuildMessage(MenuCatalog, item.GetName() + ".Help"); !help.empty())
        item.SetHelp(std::move(help));
}

void plexor::SeparateFromPrevious(ZUKDialog& menu, const char* name)
{
    if (menu.GetChildCount() > 0)
        ZUKNew<ZUKDlgSeparatorItem>(&menu, name);
}
