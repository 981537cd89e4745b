#pragma once

#include "display/grid/ZUK3DDynGridGP.h"

/// A flat face under the visible part of a grid.
class ZUK3DGridGroundGP final : public ZUK3DDynGridGP
{
public:
    explicit ZUK3DGridGroundGP(const plexor::GridLayout& layout) : ZUK3DDynGridGP(layout) {}

    void SetGroundGAttr(const ZUKGraphicAttributeSet& attributes) { _Ground = attributes; }

private:
    void DrawGrid(plexor::ZUKGridDrawContext& context, plexor::ZUKGridPatch& patch) override;

    ZUKGraphicAttributeSet _Ground;
};
