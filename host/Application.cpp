/*
 * Builds a sketch, a viewer, an editor and a pointer, and takes them down again in a fixed order.
 * The sketcher options and the library's element stacks are shared by the whole process, so they
 * are reset or emptied here rather than left to the next application.
 */
#include "Application.h"

#include "sketch/standin/SketcherOptions.h"

#include <ZUKCleaner.h>
#include <ZUKISO.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKSktFarElementStack.h>
#include <ZUKSktFlyOverFarElementStack.h>

#include <numbers>

namespace plexor
{

namespace
{

constexpr double WindowPixels = 1000;
constexpr double WindowMillimetres = 250;
constexpr double DefaultViewWidth = 200;

/// The library searches one and a half times as far as the diagonal of the pick window.
constexpr double TolerancePixels = WindowPixels / 100;
// About 4.71 pixels: the diagonal is then 6.67, and one and a half times that is the wanted 10.
constexpr double PickWindowPixels = TolerancePixels / (1.5 * std::numbers::sqrt2);

} // namespace

Application::Application(const ZUKMathPlane& plane, const ZUKMathTransformation& placement)
    : _Sketch(ZUKNew<Sketch>(plane)),
      _PlacedPlane(placement.ApplyToPlane(plane)),
      _Viewer(ZUKNew<ZUK3DViewer>(ZUKSupport(WindowPixels, WindowPixels, WindowPixels / WindowMillimetres))),
      _Editor(ZUKNew<Editor>(*_Sketch, *_Viewer, placement)),
      _Pointer(ZUKNew<Pointer>(_Editor, *_Viewer, *_Sketch, _PlacedPlane))
{
    GetSketcherOptions() = {};
    _Viewer->SetPickWindowSize(PickWindowPixels);
    LookAt({0, 0}, DefaultViewWidth);
}

Application::~Application()
{
    // Editing stops while the pointer, viewer and sketch still exist.
    _Editor->Stop();

    // The library's stacks outlive a document, and their paths would keep its sketch alive.
    ZUKSktFarElementStack::GetUniqueInstance().Empty();
    ZUKSktFlyOverFarElementStack::GetUniqueInstance().Empty();

    _Pointer.Reset();
    _Editor.Reset();
    ZUKCleaner::EndTransaction();
    GetSketcherOptions() = {};
}

void Application::LookAt(Vec2 centre, double width)
{
    ZUKCamera camera;
    camera.width = width;
    // For a width of 200 the eye is 800 from the plane, which lies between the near limit of 50
    // and the far limit of 12,800.
    camera.focus = 4 * width;
    camera.nearPlane = width / 4;
    camera.farPlane = 64 * width;
    camera.sight = -_PlacedPlane.GetNormal();
    camera.up = _PlacedPlane.GetSecondDirection();
    camera.eye = _PlacedPlane.EvalPoint(centre) - camera.focus * camera.sight;
    _Viewer->AnimateTo(camera);
}

ZUKSketchingAssistant* Application::GetActiveAssistant() const
{
    // The first assistant among the shown members is answered.
    for (ZUKBaseUnknown* shown : _Editor->GetISO()->GetMembers())
    {
        if (auto* assistant = ZUKSysDynamicCast<ZUKSketchingAssistant>(shown))
            return assistant;
    }
    return nullptr;
}

} // namespace plexor
