#pragma once

#include <ZUKVisPropertiesValues.h>

class ZUKSketcherSettings;

/// The graphic properties of each kind of sketch element and of each diagnostic state. The records are shared: each
/// getter always gives the same one, and nobody frees it.
class ZUK_EXPORT ZUKSktDiagnosticStdAttribute
{
public:
    /// These two do not read the settings.
    static ZUKVisPropertiesValues* GetAxisPropertiesData(ZUKSketcherSettings* settings);
    static ZUKVisPropertiesValues* GetEdgePropertiesData(ZUKSketcherSettings* settings);

    /// These take their colour from the settings at each call, and answer null without them.
    static ZUKVisPropertiesValues* GetConstructionPropertiesData(ZUKSketcherSettings* settings);
    static ZUKVisPropertiesValues* GetOverDefinedPropertiesData(ZUKSketcherSettings* settings);
    static ZUKVisPropertiesValues* GetNotConsistentPropertiesData(ZUKSketcherSettings* settings);
    static ZUKVisPropertiesValues* GetNotChangedPropertiesData(ZUKSketcherSettings* settings);
    static ZUKVisPropertiesValues* GetWellDefinedPropertiesData(ZUKSketcherSettings* settings);

    /// Each is null until its getter has given it.
    static ZUKVisPropertiesValues* _AxPropData;
    static ZUKVisPropertiesValues* _EdPropData;
    static ZUKVisPropertiesValues* _CtPropData;
    static ZUKVisPropertiesValues* _OdPropData;
    static ZUKVisPropertiesValues* _CoPropData;
    static ZUKVisPropertiesValues* _ChPropData;
    static ZUKVisPropertiesValues* _WdPropData;
};
