/// The size scale of a model, which every length tolerance follows.
#pragma once

#include <ZUKBaseUnknown.h>

enum class ZUKOrlScale
{
    Small,
    Normal,
    Large
};

class ZUK_EXPORT ZUKSktExtremeScaleServices
{
public:
    static ZUKOrlScale GetCurrentOrlScale() { return _CurrentScale; }
    /// For the application, when another model becomes current.
    static void SetCurrentOrlScale(ZUKOrlScale scale) { _CurrentScale = scale; }

    /// The scale of the model that holds the element.
    static ZUKOrlScale GetOrlScaleFromElement(const IUnknown* element);

    static constexpr double GetScaleFactorFromScale(ZUKOrlScale scale)
    {
        constexpr double factors[] = {0.01, 1, 100};
        return factors[static_cast<int>(scale)];
    }

    static double GetCurrentScaleFactor() { return GetScaleFactorFromScale(_CurrentScale); }

private:
    static ZUKOrlScale _CurrentScale;
};
