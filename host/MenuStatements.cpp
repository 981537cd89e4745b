/*
 * Opens the editor's menu and pushes its items from a script. The tree of submenus is flattened
 * into a list of paths, which one statement prints and the other looks up. Both build the list
 * with the same function, so a printed path can be used to choose the item while that menu stays
 * open and unchanged.
 */
#include "Statements.h"

#include <ZUKDlgMenu.h>

#include <algorithm>
#include <ostream>

namespace plexor
{

namespace
{

// Counting goes by `name` and lookup by `path`, which is why both are kept. The item belongs to
// the menu, so an entry is of use only while the menu exists.
struct MenuEntry
{
    std::string name; ///< with those of its submenus
    std::string path; ///< the same, and a number after it when it is not the first of that name
    ZUKDlgPushItem* item;
};

void ListEntries(const ZUKDialog& menu, const std::string& prefix, std::vector<MenuEntry>& entries)
{
    for (ZUKDialog* child : menu.GetChildren())
    {
        const std::string name = prefix + child->GetName();
        auto* const item = ZUKSysDynamicCast<ZUKDlgPushItem>(child);
        // Whatever is not a push item is taken for a container; one without children adds nothing.
        if (!item)
        {
            ListEntries(*child, name + '/', entries);
            continue;
        }
        // Counts names without their numbers: a third `Edit/Delete` finds two earlier ones and
        // becomes `Edit/Delete#3`, while the first stays plain.
        const auto earlier = std::count_if(entries.begin(), entries.end(),
                                           [&name](const MenuEntry& entry) { return entry.name == name; });
        entries.push_back({name, earlier > 0 ? name + '#' + std::to_string(earlier + 1) : name, item});
    }
}

std::vector<MenuEntry> ListEntries(const ZUKDialog& menu)
{
    std::vector<MenuEntry> entries;
    ListEntries(menu, "", entries);
    return entries;
}

} // namespace

void PlayMenu(ScriptPlayer& player, Statement& statement)
{
    const Vec2 position = ReadPosition(statement);
    statement.End();

    Application& application = player.GetApplication();
    // The pointer goes there first, because the menu is opened for where it is. This move is not
    // reported, so the output holds just the items.
    application.GetPointer().Move(position);
    for (const MenuEntry& entry : ListEntries(application.GetEditor().OpenMenu(application.GetPointer())))
        player.GetOutput() << "item " << entry.path << (entry.item->AcceptsInput() ? "\n" : " disabled\n");
}

void PlayChoose(ScriptPlayer& player, Statement& statement)
{
    const std::string path = statement.Word("an item");
    statement.End();

    const ZUKDialog* const menu = player.GetApplication().GetEditor().GetOpenMenu();
    if (!menu)
        throw ScriptError("no menu is open");
    const std::vector<MenuEntry> entries = ListEntries(*menu);
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&path](const MenuEntry& each) { return each.path == path; });
    if (entry == entries.end())
        throw ScriptError("unknown item " + Quoted(path));
    if (!entry->item->AcceptsInput())
        throw ScriptError("the item " + Quoted(path) + " is disabled");
    // The gesture runs before Report returns, so the reference into the local list stays valid.
    player.Report([&entry] { entry->item->Push(); });
}

} // namespace plexor
