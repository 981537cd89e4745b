#pragma once

#include "dialog/standin/Editor.h"
#include "sketch/standin/Sketch.h"
#include "view/standin/Pointer.h"

class ZUKSketchingAssistant;

namespace plexor
{

/// The smallest application that can host the library: one sketch, edited in one window, with a pointer over it.
/// It starts and ends with the default settings. Only one may exist at a time.
class Application
{
public:
    /// `placement` is the editor's transformation: it carries the sketch's plane into the viewer's space.
    explicit Application(const ZUKMathPlane& plane = {}, const ZUKMathTransformation& placement = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Sketch& GetSketch() const { return *_Sketch; }
    ZUK3DViewer& GetViewer() const { return *_Viewer; }
    Editor& GetEditor() const { return *_Editor; }
    Pointer& GetPointer() const { return *_Pointer; }

    /// A square, face-on, parallel view of the sketch, in which the search tolerance is a hundredth of `width`.
    /// At first it is centred on the origin and 200 wide.
    void LookAt(Vec2 centre, double width);

    bool IsGridShown() const { return _GridShown; }
    void SetGridShown(bool shown) { _GridShown = shown; }

    /// The pick agent that is acquiring now, for a creation command or for a drag; null when none is.
    ZUKSketchingAssistant* GetActiveAssistant() const;

private:
    ZUKHandle<Sketch> _Sketch;
    ZUKMathPlane _PlacedPlane;
    ZUKHandle<ZUK3DViewer> _Viewer;
    ZUKHandle<Editor> _Editor;
    ZUKHandle<Pointer> _Pointer;
    bool _GridShown = true;
};

} // namespace plexor
