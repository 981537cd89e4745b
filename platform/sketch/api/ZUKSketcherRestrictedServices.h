#pragma once

#include <ZUKList.h>

/// Services for sketches whose solver knows only a restricted set of constraints.
class ZUK_EXPORT ZUKSketcherRestrictedServices
{
public:
    static ZUKSketcherRestrictedServices* GetInstance();

    /// Whether the sketch is restricted. A normal to a curve must then be built from simpler constraints.
    bool CheckSketch(ZUKBaseUnknown* sketch) const;

    /// Marks `elements` as pieces of one complex constraint, which hangs on `anchors`.
    void SetComplexCstProperty(const ZUKListValZUKBaseUnknown_var& elements,
                               const ZUKListValZUKBaseUnknown_var& anchors) const;
};
