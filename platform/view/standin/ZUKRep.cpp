#include <ZUKRep.h>

#include <ZUKBagRep.h>
#include <ZUKBasicReps.h>
#include <ZUKRender.h>

#include <algorithm>

namespace
{

/// Searches from the back, so that emptying a large group from its end stays linear.
bool EraseLast(std::vector<ZUKRep*>& nodes, const ZUKRep* node)
{
    const auto found = std::find(nodes.rbegin(), nodes.rend(), node);
    if (found == nodes.rend())
        return false;
    nodes.erase(std::next(found).base());
    return true;
}

} // namespace

void ZUKRep::Destroy()
{
    if (_Holder)
        *_Holder = nullptr;
    while (!_Parents.empty())
        _Parents.back()->RemoveChild(*this);
    while (!_Children.empty())
    {
        ZUKRep& child = *_Children.back();
        RemoveChild(child);
        if (child._Parents.empty() && !child._Holder)
            child.Destroy();
    }
    Release();
}

void ZUKRep::RemoveChild(ZUKRep& child)
{
    if (EraseLast(_Children, &child))
        EraseLast(child._Parents, this);
}

void ZUKRep::Attach(ZUKRep& child)
{
    _Children.push_back(&child);
    child._Parents.push_back(this);
}

void ZUKRep::Attach(ZUKGraphicOwner<ZUKRep> child)
{
    if (child)
        Attach(*child.release());
}

void ZUKRep::DrawChildren(ZUKRender& render) const
{
    if (!ZUKRender::IsDrawable(_Attributes))
        return;
    for (ZUKRep* child : _Children)
        render.Draw(*child);
}

void ZUK2DBagRep::DrawShading(ZUKRender& render, int)
{
    DrawChildren(render);
}

void ZUK3DBagRep::DrawShading(ZUKRender& render, int)
{
    const ZUKRender::LocalFrame frame(render, _Placement);
    DrawChildren(render);
}

ZUK2DTo3DRep::ZUK2DTo3DRep(ZUKGraphicOwner<ZUK2DRep> content, const ZUKMathPlane& plane)
{
    SetMatrix(ZUKMathTransformation(plane));
    AddChild(std::move(content));
}

void ZUK2DPointRep::DrawShading(ZUKRender& render, int)
{
    if (render.ApplyAttributes(GetGraphicAttributeSet()))
        render.DrawMarker({_Point.x(), _Point.y(), 0}, _Symbol);
}

void ZUK2DLineRep::DrawShading(ZUKRender& render, int)
{
    if (render.ApplyAttributes(GetGraphicAttributeSet()))
        render.Draw2DPolyline(_Ends);
}

void ZUK3DPointRep::DrawShading(ZUKRender& render, int)
{
    if (render.ApplyAttributes(GetGraphicAttributeSet()))
        render.DrawMarker(_Point, _Symbol);
}
