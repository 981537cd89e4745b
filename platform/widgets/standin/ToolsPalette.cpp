/*
 * Keeps one frame for each agent shown. Show lets the agent fill a new frame; Refresh and Hide
 * then find that entry again by the agent's identity.
 */
#include "widgets/standin/ToolsPalette.h"

#include <algorithm>

namespace plexor
{

ToolsPalette::ToolsPalette(ZUKCommand* father) : ZUKDialog(nullptr, "ToolsPalette")
{
    SetFather(father);
}

void ToolsPalette::Show(IUnknown& agent)
{
    Panel panel;
    panel.agent = ZUKQuery<ZUKIWexDialogForAgent>(&agent);
    if (!panel.agent)
        return;

    panel.frame = ZUKNew<ZUKDialog>(this, "Frame");
    if (panel.agent->GetRep(panel.frame, panel.rep.Out()) != S_OK)
    {
        // The frame joined the palette's children when it was made, so dropping the handle would
        // not be enough to remove it.
        panel.frame->Destroy();
        return;
    }
    _Panels.push_back(std::move(panel));
    Refresh(agent);
}

void ToolsPalette::Refresh(const IUnknown& agent)
{
    if (const auto panel = Find(agent); panel != _Panels.end())
        panel->agent->UpdateRep(panel->rep, nullptr);
}

void ToolsPalette::Hide(const IUnknown& agent)
{
    const auto panel = Find(agent);
    if (panel == _Panels.end())
        return;

    panel->agent->InvalidateRep(panel->rep);
    // Destroy takes the child out of this very list, so the loop fetches the last one afresh
    // instead of iterating.
    while (panel->frame->GetChildCount() > 0)
        panel->frame->GetChildren().back()->Destroy();
    panel->frame->Destroy();
    _Panels.erase(panel);
}

std::vector<ToolsPalette::Panel>::iterator ToolsPalette::Find(const IUnknown& agent)
{
    return std::find_if(_Panels.begin(), _Panels.end(), [&](const Panel& panel) { return agent.IsEqual(panel.agent); });
}

} // namespace plexor
