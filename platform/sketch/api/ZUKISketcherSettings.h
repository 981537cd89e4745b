#pragma once

#include <ZUKBaseUnknown.h>

class ZUKSketcherSettings;

/// Offered by a feature container whose sketches have settings.
class ZUK_EXPORT ZUKISketcherSettings : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketcherSettings, ZUKBaseUnknown);

public:
    /// The container keeps the settings; the caller gets no reference.
    virtual HRESULT GetSettings(ZUKSketcherSettings** settings) = 0;
};
