#pragma once

#include <ZUKBaseUnknown.h>

class ZUKSketcherSettings;

class ZUK_EXPORT ZUKSktSketcherSettingsToolbox
{
public:
    /// The settings of the container that holds the feature, or null; they belong to the container. The answer for
    /// the last container seen is remembered, a null one too.
    static ZUKSketcherSettings* GetSettingsFromCont(ZUKBaseUnknown* object);
};
