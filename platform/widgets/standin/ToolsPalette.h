#pragma once

#include <ZUKIWexDialogForAgent.h>
#include <ZUKWexDialogRep.h>

namespace plexor
{

/// Shows the widgets of the agents that are acquiring, each in a frame of its own. What they send climbs to the
/// palette's father.
class ZUK_EXPORT ToolsPalette : public ZUKDialog
{
    ZUK_CLASS(ToolsPalette, ZUKDialog);

public:
    explicit ToolsPalette(ZUKCommand* father);

    /// All three ignore an agent that does not answer `ZUKIWexDialogForAgent`.
    void Show(IUnknown& agent);
    void Refresh(const IUnknown& agent);
    void Hide(const IUnknown& agent);

    /// The visible widgets of that class, in the order in which they were made.
    template <class Widget>
    std::vector<Widget*> GetShown() const
    {
        std::vector<Widget*> shown;
        for (const Panel& panel : _Panels)
        {
            for (ZUKDialog* child : panel.frame->GetChildren())
            {
                if (auto* widget = ZUKSysDynamicCast<Widget>(child); widget && widget->IsShown())
                    shown.push_back(widget);
            }
        }
        return shown;
    }

private:
    struct Panel
    {
        ZUKHandle<ZUKIWexDialogForAgent> agent;
        ZUKHandle<ZUKDialog> frame;
        ZUKHandle<ZUKWexDialogRep> rep;
    };

    std::vector<Panel>::iterator Find(const IUnknown& agent);

    std::vector<Panel> _Panels;
};

} // namespace plexor
