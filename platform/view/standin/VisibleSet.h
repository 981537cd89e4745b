#pragma once

#include "sketch/standin/Sketch.h"

#include <ZUKSO.h>
#include <ZUKViewport.h>

#include <optional>

namespace plexor
{

/// The pickable elements of a sketch whose boxes meet the window, axes excluded, in order of creation. The sketch is
/// walked again only after the view has changed or an element has come or gone, so that a rubber line or a dragged
/// element costs nothing.
class ZUK_EXPORT VisibleSet final : private SketchListener
{
public:
    /// The sketch must outlive the set.
    explicit VisibleSet(Sketch& sketch);
    ~VisibleSet();
    VisibleSet(const VisibleSet&) = delete;
    VisibleSet& operator=(const VisibleSet&) = delete;

    /// `plane` is where the sketch lies in the space of the view volume.
    void SetWindow(const std::vector<ZUKClippingPlane>& viewVolume, const ZUKMathPlane& plane);

    const std::vector<SketchGeometry*>& GetElements();
    /// The same elements, each as the path from the sketch.
    const ZUKSO& GetPaths();

    ZUKHandle<ZUKPathElement> PathTo(SketchGeometry& element) const;

private:
    /// The trace of one side of the view volume on the sketch plane: inside is Dot(normal, p) + offset <= 0.
    struct Bound
    {
        Vec2 normal;
        double offset;
    };

    bool Belongs(const SketchGeometry& element) const;
    void Cull();
    void Follow(const SketchElement& element, bool inSketch);

    void OnCreated(SketchElement& element) override { Follow(element, true); }
    void OnModified(SketchElement& element) override { Follow(element, true); }
    void OnRemoved(SketchElement& element) override { Follow(element, false); }

    Sketch& _Sketch;
    std::vector<Bound> _Bounds;
    std::vector<SketchGeometry*> _Elements;
    std::optional<ZUKSO> _Paths; ///< nothing while the elements are out of date
};

} // namespace plexor
