#pragma once

#include <ZUKBaseUnknown.h>

class QVDLine2D;

/// A shape with grip points that give a direction from a root point instead of a position.
class ZUK_EXPORT ZUKISktGripPointModifier : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktGripPointModifier, ZUKBaseUnknown);

public:
    /// Modifier bit: the grip point's direction may be measured from a model line.
    static constexpr int DirectionReference = 2;

    /// The modifier bits of the grip point. S_FALSE when it has none.
    virtual HRESULT GetGPModifiers(int gp, int* modifiers) = 0;
    /// The point that the direction starts from, and the reference line (null for none) with a reference for the
    /// caller. One of the two outputs may be null.
    virtual HRESULT GetRootData(int gp, double root[2], QVDLine2D** line) = 0;
};
