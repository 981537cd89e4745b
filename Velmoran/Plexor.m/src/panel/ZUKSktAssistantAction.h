#pragma once

#include <ZUKBaseUnknown.h>

class ZUKDialog;
class ZUKSketchingAssistant;

/// Something that has an item in a menu.
class ZUKISktMenuVisu : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE_WITH_ID(ZUKISktMenuVisu, ZUKBaseUnknown, GUID::FromText("{AB6295EE-8B78-11D3-9EE1-00508B1306C4}"));

public:
    /// Appends the item, greyed when it cannot apply.
    virtual HRESULT BuildMenuItem(ZUKDialog* menu) = 0;
};

/// What an item of the contextual menu does. The item holds its action, and hands it to the agent's constraint decoder
/// when it is chosen; the command sees the outcome as an ordinary valuation.
class ZUKSktAssistantAction : public ZUKISktMenuVisu
{
    ZUK_CLASS(ZUKSktAssistantAction, ZUKBaseUnknown);

public:
    virtual HRESULT Execute() = 0;
    HRESULT BuildMenuItem(ZUKDialog* menu) final;

protected:
    /// The agent must outlive the menu.
    explicit ZUKSktAssistantAction(ZUKSketchingAssistant& agent) : _Agent(agent) {}

    virtual HRESULT AddItemTo(ZUKDialog& menu) = 0;
    /// The key names the item and its texts. Answers `S_OK`.
    HRESULT AppendItem(ZUKDialog& menu, const char* key, bool enabled);

    ZUKSketchingAssistant& _Agent;
};

namespace plexor
{

/// Gives an item the title and the help that the menu's catalog has for its name.
void SetMenuTexts(ZUKDialog& item);
/// Starts a new section, unless the menu is empty.
void SeparateFromPrevious(ZUKDialog& menu, const char* name = "AssistantSeparator");

} // namespace plexor
