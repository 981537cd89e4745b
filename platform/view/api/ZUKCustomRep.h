/// The representations that are a list of primitives, each drawn in an attribute set of its own.
#pragma once

#include <ZUKGraphicPrimitives.h>
#include <ZUKRep.h>

/// Owns its primitives. Indices count from 0 and must be in range.
class ZUK_EXPORT ZUKPrimitiveList
{
public:
    using Primitive = ZUKGraphicOwner<ZUKGraphicPrimitive>;

    int GetGPSize() const { return static_cast<int>(_Entries.size()); }
    const ZUKGraphicAttributeSet& GetAttribut(int index) const;

    void AddGP(Primitive primitive, const ZUKGraphicAttributeSet& attributes = {});
    /// Puts `primitive` in the place of another, which it hands back. Null attributes keep those of the place.
    Primitive Modify(int index, Primitive primitive, const ZUKGraphicAttributeSet* attributes);
    /// Hands the primitive back.
    Primitive RemoveGP(int index);

protected:
    void DrawPrimitives(ZUKRender& render) const;

private:
    struct Entry
    {
        Primitive primitive;
        ZUKGraphicAttributeSet attributes;
    };

    std::vector<Entry> _Entries;
};

class ZUK_EXPORT ZUK2DCustomRep : public ZUK2DRep, public ZUKPrimitiveList
{
    ZUK_CLASS(ZUK2DCustomRep, ZUK2DRep);

public:
    ZUK2DCustomRep() = default;
    explicit ZUK2DCustomRep(Primitive primitive, const ZUKGraphicAttributeSet& attributes = {})
    {
        AddGP(std::move(primitive), attributes);
    }

    void DrawShading(ZUKRender& render, int mode) override;
};

class ZUK_EXPORT ZUK3DCustomRep : public ZUK3DRep, public ZUKPrimitiveList
{
    ZUK_CLASS(ZUK3DCustomRep, ZUK3DRep);

public:
    void DrawShading(ZUKRender& render, int mode) override;
};
