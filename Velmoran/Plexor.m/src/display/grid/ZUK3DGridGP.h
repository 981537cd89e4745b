/*
 * Supplies the light dynamic grid with the drawing of its line sets and of its edge-on trace.
 */
#pragma once

#include "display/grid/ZUK3DLightDynGridGP.h"

/// The lines of a grid.
class ZUK3DGridGP final : public ZUK3DLightDynGridGP
{
public:
    using ZUK3DLightDynGridGP::ZUK3DLightDynGridGP;

private:
    void DrawLineSet(plexor::ZUKGridDrawContext& context, const plexor::ZUKGridLineSet& lines) override;
    void DrawEdgeOnLine(plexor::ZUKGridDrawContext& context, const std::array<plexor::Vec3, 2>& ends) override;
};
