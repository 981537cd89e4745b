/// The representations that group others. A child is drawn after those added before it.
#pragma once

#include <ZUKMathTransformation.h>
#include <ZUKRep.h>

class ZUK_EXPORT ZUK2DBagRep : public ZUK2DRep
{
    ZUK_CLASS(ZUK2DBagRep, ZUK2DRep);

public:
    /// Shares a node that may have other parents.
    void AddChild(ZUKRep& child) { Attach(child); }
    /// Takes the node over, if there is one.
    void AddChild(ZUKGraphicOwner<ZUKRep> child) { Attach(std::move(child)); }

    /// Makes a child in place.
    template <class Rep, class... Arguments>
    Rep& AddNew(Arguments&&... arguments)
    {
        return AttachNew<Rep>(std::forward<Arguments>(arguments)...);
    }

    const std::vector<ZUKRep*>* GetChildren() const override { return &_Children; }
    void DrawShading(ZUKRender& render, int mode) override;
};

class ZUK_EXPORT ZUK3DBagRep : public ZUK3DRep
{
    ZUK_CLASS(ZUK3DBagRep, ZUK3DRep);

public:
    /// Shares a node that may have other parents.
    void AddChild(ZUKRep& child) { Attach(child); }
    /// Takes the node over, if there is one.
    void AddChild(ZUKGraphicOwner<ZUKRep> child) { Attach(std::move(child)); }

    /// Makes a child in place.
    template <class Rep, class... Arguments>
    Rep& AddNew(Arguments&&... arguments)
    {
        return AttachNew<Rep>(std::forward<Arguments>(arguments)...);
    }

    /// Places the children in the parent's frame. The map must keep lengths.
    void SetMatrix(const ZUKMathTransformation& placement) { _Placement = placement; }

    const std::vector<ZUKRep*>* GetChildren() const override { return &_Children; }
    void DrawShading(ZUKRender& render, int mode) override;

private:
    ZUKMathTransformation _Placement;
};

/// Lays a 2D representation on a plane of space.
class ZUK_EXPORT ZUK2DTo3DRep : public ZUK3DBagRep
{
    ZUK_CLASS(ZUK2DTo3DRep, ZUK3DBagRep);

public:
    ZUK2DTo3DRep(ZUKGraphicOwner<ZUK2DRep> content, const ZUKMathPlane& plane);
};
