#include <ZUKRender.h>

#include <ZUKCharacterFont.h>
#include <ZUKRep.h>
#include <ZUKViewpoint.h>

using namespace plexor;

namespace
{

constexpr ZUKGraphicAttributeSet HighlightAttributes(0xFF043400, 0xFF9628FF);

// What tells the inheritance modes apart.
constexpr unsigned int ColorBit = 0x4;
constexpr unsigned int ThicknessBit = 0x10;
constexpr unsigned int LineTypeBit = 0x40;

void CopyFields(unsigned int mode, const ZUKGraphicAttributeSet& from, ZUKGraphicAttributeSet& to)
{
    if ((mode & ColorBit) != 0)
        to.CopyColor(from);
    if ((mode & ThicknessBit) != 0)
        to.SetThickness(from.GetThickness());
    if ((mode & LineTypeBit) != 0)
        to.SetLineType(from.GetLineType());
}

Vec3 InSpace(const Vec2f& point)
{
    return {point.x(), point.y(), 0};
}

template <class T>
Vec3 InSpace(const BasicVec3<T>& point)
{
    return Vec3(point);
}

} // namespace

ZUKRender::ZUKRender(ZUKSupport* support, const ZUKViewpoint& viewpoint) : _Support(support), _Viewpoint(&viewpoint)
{
    if (support && !support->GetCurrentFont())
        support->SetCurrentFont(&ZUKCharacterFont::GetDefault());
}

ZUKRender::~ZUKRender() = default;

void ZUKRender::Draw(ZUKRep& rep)
{
    const Inherited outer = _Inherited;
    if (rep.IsHighlighted())
        Inherit(ColorBit | ThicknessBit, HighlightAttributes);
    Inherit(rep.GetInheritanceMode(), rep.GetGraphicAttributeSet());
    rep.DrawShading(*this, 0);
    _Inherited = outer;
}

void ZUKRender::Inherit(unsigned int mode, const ZUKGraphicAttributeSet& attributes)
{
    CopyFields(mode & ~_Inherited.mode, attributes, _Inherited.attributes);
    _Inherited.mode |= mode;
}

bool ZUKRender::ApplyAttributes(const ZUKGraphicAttributeSet& attributes)
{
    _Current = attributes;
    CopyFields(_Inherited.mode, _Inherited.attributes, _Current);
    return IsDrawable(_Current);
}

ZUKRender::LocalFrame::LocalFrame(ZUKRender& render, const ZUKMathTransformation& placement)
    : _Render(render), _OuterToWorld(render._ToWorld), _OuterViewpoint(render._Viewpoint)
{
    if (placement.IsIdentity())
        return;
    render._ToWorld = _OuterToWorld * placement;

    const auto* outer = ZUKSysDynamicCast<ZUK3DViewpoint>(_OuterViewpoint);
    if (!outer)
        return;
    const auto local = ZUKNew<ZUK3DViewpoint>(*outer);
    local->Transform(placement.GetInverse());
    if (outer->GetViewport())
        local->SetViewport(ZUKNew<ZUK3DViewport>());
    _Viewpoint = local;
    render._Viewpoint = local;
}

ZUKRender::LocalFrame::~LocalFrame()
{
    _Render._ToWorld = _OuterToWorld;
    _Render._Viewpoint = _OuterViewpoint;
}

const ZUKViewport* ZUKRender::GetViewport() const
{
    return _Viewpoint->GetViewport();
}

float ZUKRender::GetPixelDensity() const
{
    return _Support ? static_cast<float>(_Support->GetPixelDensity()) : 0;
}

float ZUKRender::GetMMFromModelRatio(const Vec3f& point) const
{
    if (!_Support)
        return 0;
    double pixelSize = 0;
    if (const auto* solid = ZUKSysDynamicCast<ZUK3DViewpoint>(_Viewpoint))
        pixelSize = solid->GetPixelSize(Vec3(point), *_Support);
    else if (const auto* flat = ZUKSysDynamicCast<ZUK2DViewpoint>(_Viewpoint))
        pixelSize =
            Distance(flat->ComputeModelFromPixel({0, 0}, *_Support), flat->ComputeModelFromPixel({1, 0}, *_Support));
    return static_cast<float>(pixelSize * _Support->GetPixelDensity());
}

template <class Point>
void ZUKRender::DrawPath(std::span<const Point> points, Outline outline)
{
    if (points.size() < 2)
        return;
    _Path.clear();
    for (const Point& point : points)
        _Path.push_back(_ToWorld.ApplyToPoint(InSpace(point)));
    OutputPath(_Path, outline);
}

void ZUKRender::Draw2DPolyline(std::span<const Vec2f> points)
{
    DrawPath(points, Outline::Open);
}

void ZUKRender::Draw2DPolygon(std::span<const Vec2f> points, Fill fill)
{
    DrawPath(points, fill == Fill::Filled ? Outline::Filled : Outline::Closed);
}

void ZUKRender::Draw2DSegments(std::span<const Vec2f> points)
{
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        DrawPath(points.subspan(i, 2), Outline::Open);
}

void ZUKRender::Draw2DText(const Vec2f& point, std::string_view text, ZUKAnchorPoint anchor, float size)
{
    OutputText(_ToWorld.ApplyToPoint(InSpace(point)), text, anchor, size);
}

void ZUKRender::Draw3DPolyline(std::span<const Vec3f> points)
{
    DrawPath(points, Outline::Open);
}

void ZUKRender::Draw3DSegments(std::span<const Vec3> points)
{
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        DrawPath(points.subspan(i, 2), Outline::Open);
}

void ZUKRender::Draw3DFace(std::span<const Vec3> outline)
{
    DrawPath(outline, Outline::Filled);
}

void ZUKRender::Draw3DText(const Vec3& point, std::string_view text, ZUKAnchorPoint anchor)
{
    OutputText(_ToWorld.ApplyToPoint(point), text, anchor, 0);
}

void ZUKRender::DrawMarker(const Vec3f& point, ZUKSymbolType symbol)
{
    OutputMarker(_ToWorld.ApplyToPoint(InSpace(point)), symbol);
}
