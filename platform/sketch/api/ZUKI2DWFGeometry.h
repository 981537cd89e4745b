#pragma once

#include <ZUKBaseUnknown.h>

/// Marks the points and curves of a sketch: its wireframe.
class ZUK_EXPORT ZUKI2DWFGeometry : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DWFGeometry, ZUKBaseUnknown);
};

using ZUKI2DWFGeometry_var = ZUKHandle<ZUKI2DWFGeometry>;
