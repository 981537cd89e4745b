#include "Picture.h"

#include "Statements.h"
#include "sketch/standin/SketchGeometry.h"
#include "view/standin/SvgRender.h"

#include <ZUKBagRep.h>
#include <ZUKISO.h>
#include <ZUKIVisu.h>

#include <filesystem>
#include <fstream>

namespace plexor
{

namespace
{

ZUKGraphicOwner<ZUK3DBagRep> BuildSketchRep(const Application& application)
{
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    bag->SetMatrix(application.GetEditor().GetTransformation());
    for (const ZUKHandle<SketchGeometry>& geometry : application.GetSketch().GetGeometries())
        bag->AddChild(*ZUKQuery<ZUKI3DGeoVisu>(geometry)->GetRep());
    return bag;
}

} // namespace

void DrawPicture(const Application& application, ZUKRender& render)
{
    render.Draw(*BuildSketchRep(application));
    application.GetEditor().GetISO()->Draw(render);
}

void PlaySnapshot(ScriptPlayer& player, Statement& statement)
{
    const std::string name = statement.Name("a name");
    statement.End();

    SvgRender render(player.GetApplication().GetViewer());
    DrawPicture(player.GetApplication(), render);

    const std::filesystem::path folder = player.GetOutputFolder();
    std::error_code ignored; // a folder that cannot be made shows when the file cannot be written
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path path = folder / (name + ".svg");
    std::ofstream file(path);
    file << render.GetDocument();
    file.close();
    if (!file)
        throw ScriptError("cannot write " + path.string());
}

} // namespace plexor
