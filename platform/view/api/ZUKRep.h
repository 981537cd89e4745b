#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKBoundingElement.h>
#include <ZUKGraphicAttributeSet.h>
#include <ZUKGraphicOwner.h>

#include <vector>

class ZUKRender;

/// A node of the tree that a viewer draws. A node may have several parents; it is made with ZUKNewGraphic and ends with
/// Destroy. A node that has been given a parent belongs to its parents, and goes with the last of them.
class ZUK_EXPORT ZUKRep : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKRep, ZUKBaseUnknown);

public:
    /// Bits of the inheritance mode: what a node forces on all its descendants.
    static constexpr unsigned int InheritColor = 0x1004;
    static constexpr unsigned int InheritThickness = 0x1010;
    static constexpr unsigned int InheritLineType = 0x1040;

    ZUKRep(const ZUKRep&) = delete;
    ZUKRep& operator=(const ZUKRep&) = delete;

    /// Leaves all parents, then destroys the children left with no parent and no display extension holding them.
    void Destroy();

    /// Draws this node alone or, for a group, its children. Call it through ZUKRender::Draw, which handles inheritance.
    virtual void DrawShading(ZUKRender& render, int mode) = 0;

    /// Null for a node that cannot have children.
    virtual const std::vector<ZUKRep*>* GetChildren() const { return nullptr; }
    /// Never destroys the child.
    void RemoveChild(ZUKRep& child);
    int GetNbParents() const { return static_cast<int>(_Parents.size()); }

    const ZUKGraphicAttributeSet& GetGraphicAttributeSet() const { return _Attributes; }
    void SetGraphicAttributeSet(const ZUKGraphicAttributeSet& attributes) { _Attributes = attributes; }
    void SetColorRGBA(const ZUKColor& color, int alpha = 255) { _Attributes.SetColorRGBA(color, alpha); }
    void SetLineType(ZUKLineType type) { _Attributes.SetLineType(type); }
    void SetThickness(int thickness) { _Attributes.SetThickness(thickness); }

    unsigned int GetInheritanceMode() const { return _InheritanceMode; }
    void SetInheritanceMode(unsigned int mode) { _InheritanceMode = mode; }

    /// A highlighted node and its descendants are drawn in the highlight style of the view.
    bool IsHighlighted() const { return _Highlighted; }
    void SetHighlightMode(bool highlighted) { _Highlighted = highlighted; }

    /// A show-free node stays in view when the user looks at what is hidden.
    bool IsShowFree() const { return _ShowFree; }
    void SetShowFreeMode(bool showFree) { _ShowFree = showFree; }

    enum class PickMode
    {
        Pickable,
        NotPickable
    };
    PickMode GetPickMode() const { return _PickMode; }
    void SetPickMode(PickMode mode) { _PickMode = mode; }

protected:
    ZUKRep() = default;

    /// For groups.
    void Attach(ZUKRep& child);
    void Attach(ZUKGraphicOwner<ZUKRep> child);
    template <class Rep, class... Arguments>
    Rep& AttachNew(Arguments&&... arguments)
    {
        Rep& child = *ZUKNewGraphic<Rep>(std::forward<Arguments>(arguments)...).release();
        Attach(child);
        return child;
    }
    void DrawChildren(ZUKRender& render) const;

    std::vector<ZUKRep*> _Children;

private:
    friend class ZUKExtIVisu;

    std::vector<ZUKRep*> _Parents;
    ZUKRep** _Holder = nullptr; ///< where a display extension keeps this node
    ZUKGraphicAttributeSet _Attributes;
    unsigned int _InheritanceMode = 0;
    PickMode _PickMode = PickMode::Pickable;
    bool _Highlighted = false;
    bool _ShowFree = false;
};

/// A node drawn in the coordinates of a plane.
class ZUK_EXPORT ZUK2DRep : public ZUKRep
{
    ZUK_CLASS(ZUK2DRep, ZUKRep);

public:
    const ZUK2DBoundingBox& GetBoundingElement() const { return _Bounds; }
    void SetBoundingElement(const ZUK2DBoundingBox& box) { _Bounds = box; }
    void AddBoundingElement(const ZUK2DBoundingBox& box) { _Bounds += box; }
    void ResetBoundingElement() { _Bounds = {}; }

private:
    ZUK2DBoundingBox _Bounds;
};

/// A node drawn in space.
class ZUK_EXPORT ZUK3DRep : public ZUKRep
{
    ZUK_CLASS(ZUK3DRep, ZUKRep);

public:
    const ZUK3DBoundingSphere& GetBoundingElement() const { return _Bounds; }
    void SetBoundingElement(const ZUK3DBoundingSphere& sphere) { _Bounds = sphere; }
    void ResetBoundingElement() { _Bounds = {}; }

private:
    ZUK3DBoundingSphere _Bounds;
};
