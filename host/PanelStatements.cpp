/*
 * Types into the numeric fields of the editor's palette and prints what they show. Both statements
 * ask the palette anew for its shown fields, since these may differ from one statement to the
 * next.
 */
#include "Statements.h"

#include "widgets/standin/ToolsPalette.h"

#include <ZUKDlgEditor.h>

#include <ostream>

namespace plexor
{

namespace
{

std::vector<ZUKDlgEditor*> GetFields(ScriptPlayer& player)
{
    return player.GetApplication().GetEditor().GetPalette().GetShown<ZUKDlgEditor>();
}

ZUKDlgEditor& FindField(ScriptPlayer& player, const std::string& name)
{
    // The first shown field of that name wins; a field that is not shown counts as unknown.
    for (ZUKDlgEditor* field : GetFields(player))
    {
        if (field->GetName() == name)
            return *field;
    }
    throw ScriptError("unknown field " + Quoted(name));
}

} // namespace

void PlayType(ScriptPlayer& player, Statement& statement)
{
    ZUKDlgEditor& field = FindField(player, statement.Word("a field"));
    const double value = statement.Number("the value");
    statement.End();
    if (!field.IsSensitive())
        throw ScriptError("the field " + Quoted(field.GetName()) + " is disabled");

    // Seventeen significant digits bring any double back unchanged when the text is parsed: 0.1 is
    // typed as 0.10000000000000001.
    player.Report([&] { field.Type(ZUKFormat("%.17g", value)); });
}

void PlayPanel(ScriptPlayer& player, Statement& statement)
{
    statement.End();
    for (const ZUKDlgEditor* field : GetFields(player))
    {
        player.GetOutput() << "field " << field->GetName() << ' ' << Formatted(field->GetShownValue())
                           << (field->IsSensitive() ? "\n" : " disabled\n");
    }
}

} // namespace plexor
