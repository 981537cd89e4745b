/*
 * Tells whether an object is a restricted sketch and marks sketch elements as part of a complex
 * constraint, through one shared instance.
 */
#include <ZUKSketcherRestrictedServices.h>

#include "sketch/standin/Sketch.h"

using namespace plexor;

ZUKSketcherRestrictedServices* ZUKSketcherRestrictedServices::GetInstance()
{
    static ZUKSketcherRestrictedServices instance;
    return &instance;
}

bool ZUKSketcherRestrictedServices::CheckSketch(ZUKBaseUnknown* object) const
{
    const auto* sketch = ZUKSysDynamicCast<Sketch>(object);
    return sketch && sketch->IsRestricted();
}

// The second list is not read, and objects that are not sketch elements are passed over.
void ZUKSketcherRestrictedServices::SetComplexCstProperty(const ZUKListValZUKBaseUnknown_var& elements,
                                                          const ZUKListValZUKBaseUnknown_var&) const
{
    for (IUnknown* object : elements)
    {
        if (auto* element = ZUKSysDynamicCast<SketchElement>(object))
            element->MarkAsPartOfComplexConstraint();
    }
}
