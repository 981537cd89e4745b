#pragma once

#include "support/Workbench.h"
#include "widgets/standin/ToolsPalette.h"

#include <ZUKSktFreezableOrlUnitFrame.h>

namespace plexor
{

/// A workbench whose tools palette can be read and typed into.
class PanelFixture : public WorkbenchTest
{
protected:
    using Editor = ZUKSktFreezableOrlUnitFrame;

    ToolsPalette& Palette() { return GetEditor().GetPalette(); }

    Editor& Field(const std::string& name)
    {
        for (Editor* field : Palette().GetShown<Editor>())
        {
            if (field->GetName() == name)
                return *field;
        }
        throw ScriptError("no field " + name);
    }

    /// The names of the visible widgets of that class, separated by blanks.
    template <class Widget = Editor>
    std::string Names()
    {
        std::string names;
        for (const Widget* widget : Palette().GetShown<Widget>())
            names += (names.empty() ? "" : " ") + widget->GetName();
        return names;
    }

    /// Validates a standard value that need not pass the field's check of its text.
    void Force(const std::string& name, double value)
    {
        const ZUKHandle<Editor> field = &Field(name);
        field->Set(nullptr, value);
        field->Validate();
    }
};

} // namespace plexor
