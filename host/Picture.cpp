/*
 * Draws the scene into a render and writes it to disk as SVG. The picture is built in layers from
 * back to front: the grid, the sketch geometry under the editor's transformation, then the
 * editor's own interactive objects. A snapshot reads its statement, draws all of this into memory
 * and opens the file last.
 */
#include "Picture.h"

#include "Statements.h"
#include "sketch/standin/SketchGeometry.h"
#include "view/standin/SvgRender.h"

#include <ZUK3DGrid.h>
#include <ZUKBagRep.h>
#include <ZUKISO.h>
#include <ZUKIVisu.h>
#include <ZUKSketcherSettings.h>

#include <filesystem>
#include <fstream>

namespace plexor
{

namespace
{

/// The grid of the settings, in a set of its own: the editor's is drawn over the sketch.
void DrawGrid(const Application& application, ZUKRender& render)
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings || !application.IsGridShown())
        return;

    constexpr int Adaptive = 1;
    const ZUKMathPlane& plane = application.GetSketch().GetPlane();
    // This set lives just for one drawing, so the grid never enters the editor's set.
    const auto behind = ZUKNew<ZUKISO>();
    const auto grid =
        ZUKNew<ZUK3DGrid>(*behind, plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                          settings->GetGridHSpacing(), settings->GetGridHGraduations(), settings->GetGridVSpacing(),
                          settings->GetGridVGraduations(), Adaptive, nullptr);
    grid->Show();
    behind->Draw(render);
}

ZUKGraphicOwner<ZUK3DBagRep> BuildSketchRep(const Application& application)
{
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    // Set on the bag, the transformation applies to all the children at once. Each geometry must
    // answer the query with a rep, since the result is dereferenced.
    bag->SetMatrix(application.GetEditor().GetTransformation());
    for (const ZUKHandle<SketchGeometry>& geometry : application.GetSketch().GetGeometries())
        bag->AddChild(*ZUKQuery<ZUKI3DGeoVisu>(geometry)->GetRep());
    return bag;
}

} // namespace

void DrawPicture(const Application& application, ZUKRender& render)
{
    // The order of these three steps decides what covers what.
    DrawGrid(application, render);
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
    // The name `a` in the folder `out` gives `out/a.svg`. A file already there is overwritten.
    const std::filesystem::path path = folder / (name + ".svg");
    std::ofstream file(path);
    file << render.GetDocument();
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at the end, such as on a full disk.
    file.close();
    if (!file)
        throw ScriptError("cannot write " + path.string());
}

} // namespace plexor
