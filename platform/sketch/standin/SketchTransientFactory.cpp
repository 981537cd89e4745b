/*
 * Lets a "Sketch" component hand out, for a picked path element, the images of its projections
 * whose source is the leaf of that path.
 */
#include "sketch/standin/SketchExtension.h"

#include <ZUKITransient2DGeomFactory.h>
#include <ZUKPathElement.h>

using namespace plexor;

namespace
{

int HasProjections(IUnknown* object)
{
    const auto* sketch = ZUKSysDynamicCast<Sketch>(object);
    return sketch && !sketch->GetProjections().empty();
}

class SketchTransientFactory : public ZUKITransient2DGeomFactory
{
    ZUK_CODE_EXTENSION(SketchTransientFactory, ZUKBaseUnknown, "Sketch");

public:
    HRESULT GetTransientGeometries(ZUKPathElement*, ZUKPathElement* picked, ZUKListValZUKBaseUnknown_var& geometries,
                                   const ZUKMathPoint2D*) override
    {
        if (!picked)
            return E_INVALIDARG;

        // The caller's list may already hold entries, so success is judged by growth: three before
        // and three after gives `S_FALSE`.
        const int before = geometries.Size();
        for (const Sketch::Projection& projection : SketchOf(this).GetProjections())
        {
            // An image without an owner is passed over even when its source matches.
            if (projection.image->GetOwner() && projection.source->IsEqual(picked->GetLeaf()))
                geometries.Append(projection.image);
        }
        return geometries.Size() > before ? S_OK : S_FALSE;
    }
};

} // namespace

ZUK_IMPLEMENTS_IF(SketchTransientFactory, ZUKITransient2DGeomFactory, HasProjections);
