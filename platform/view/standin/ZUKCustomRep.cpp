/*
 * Keeps a list of primitives, each with its own attributes, and draws them in list order for the
 * 2D and 3D custom representations. The attributes of the representation itself only decide
 * whether the list is drawn at all. Callers must pass valid indices, and removing an entry moves
 * the later ones down by one.
 */
#include <ZUKCustomRep.h>

#include <ZUKRender.h>

const ZUKGraphicAttributeSet& ZUKPrimitiveList::GetAttribut(int index) const
{
    return _Entries[static_cast<std::size_t>(index)].attributes;
}

void ZUKPrimitiveList::AddGP(Primitive primitive, const ZUKGraphicAttributeSet& attributes)
{
    _Entries.push_back({std::move(primitive), attributes});
}

ZUKPrimitiveList::Primitive ZUKPrimitiveList::Modify(int index, Primitive primitive,
                                                     const ZUKGraphicAttributeSet* attributes)
{
    Entry& entry = _Entries[static_cast<std::size_t>(index)];
    // Null leaves the attributes of the entry as they are.
    if (attributes)
        entry.attributes = *attributes;
    // The former primitive goes back to the caller in the same step, so it is not lost when
    // replaced.
    return std::exchange(entry.primitive, std::move(primitive));
}

ZUKPrimitiveList::Primitive ZUKPrimitiveList::RemoveGP(int index)
{
    const auto entry = _Entries.begin() + index;
    // Taken out before the erase, which destroys the entry.
    Primitive removed = std::move(entry->primitive);
    _Entries.erase(entry);
    return removed;
}

void ZUKPrimitiveList::DrawPrimitives(ZUKRender& render) const
{
    for (const Entry& entry : _Entries)
    {
        if (render.ApplyAttributes(entry.attributes))
            entry.primitive->Draw(render);
    }
}

void ZUK2DCustomRep::DrawShading(ZUKRender& render, int)
{
    if (ZUKRender::IsDrawable(GetGraphicAttributeSet()))
        DrawPrimitives(render);
}

void ZUK3DCustomRep::DrawShading(ZUKRender& render, int)
{
    if (ZUKRender::IsDrawable(GetGraphicAttributeSet()))
        DrawPrimitives(render);
}
