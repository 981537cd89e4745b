#pragma once

#include <ZUKBasics.h>

/// Gives the size of an element, when the sag with which it is drawn depends on it.
class ZUK_EXPORT ZUKSktGraphicRepToolboxRadius
{
public:
    virtual ~ZUKSktGraphicRepToolboxRadius() = default;

    /// 1 with the size, 0 when there is none to give.
    virtual int GetSize(double& size) = 0;
};
