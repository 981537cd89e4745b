#include <ZUKViewer.h>

bool ZUKViewer::ComputeModelFromDeviceEvent(ZUKSightLine& line, const ZUKViewpoint* viewpoint,
                                            const ZUKMouseEvent& event) const
{
    const auto* spatial = ZUKSysDynamicCast<ZUK3DViewpoint>(viewpoint);
    if (spatial)
        line = spatial->ComputeModelFromPixel(event.GetPixel(), _Support);
    return spatial != nullptr;
}

ZUK3DViewer::ZUK3DViewer(const ZUKSupport& support) : ZUKViewer(support), _Viewpoint(ZUKNew<ZUK3DViewpoint>())
{
    _Viewpoint->SetViewer(this);
    _Viewpoint->SetViewport(ZUKNew<ZUK3DViewport>());
}

ZUK3DViewer::~ZUK3DViewer()
{
    _Viewpoint->SetViewer(nullptr);
}

void ZUK3DViewer::AnimateTo(const ZUKCamera& camera)
{
    _Viewpoint->SetCamera(camera);
    GetCallbackManager()->DispatchCallbacks(VIEWER_END_VIEWPOINT_ANIMATION(), nullptr, this);
}
