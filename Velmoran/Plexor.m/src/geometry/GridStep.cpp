/*
 * Finds the distance between neighbouring grid nodes in each direction, as the spacing divided by
 * the graduations. The sketch's own grid is asked first, then the settings.
 */
#include "geometry/GridStep.h"

#include <ZUKISketchGridSettings.h>
#include <ZUKSketcherSettings.h>

namespace plexor
{
namespace
{

std::optional<double> GridStep(double spacing, int graduations)
{
    // The negated test refuses a NaN spacing too. A spacing of 10 with 4 graduations gives 2.5.
    if (!(spacing > Tolerances::GetResolution() && std::isfinite(spacing)) || graduations < 1)
        return std::nullopt;
    return spacing / graduations;
}

GridSteps OwnGridSteps(ZUKISketchGridSettings& grid)
{
    return {GridStep(grid.GetHSpacing(), grid.GetHGraduations()), GridStep(grid.GetVSpacing(), grid.GetVGraduations())};
}

GridSteps SettingsGridSteps(const ZUKSketcherSettings& settings)
{
    const auto horizontal = GridStep(settings.GetGridHSpacing(), settings.GetGridHGraduations());
    if (!settings.GetGridVSeparate())
        return {horizontal, horizontal};
    return {horizontal, GridStep(settings.GetGridVSpacing(), settings.GetGridVGraduations())};
}

} // namespace

GridSteps ReadGridSteps(IUnknown* sketch, const ZUKSketcherSettings* settings)
{
    // A sketch with its own grid does not fall back to the settings, even when its values are
    // unusable.
    if (const auto own = ZUKQuery<ZUKISketchGridSettings>(sketch))
        return OwnGridSteps(*own);
    return settings ? SettingsGridSteps(*settings) : GridSteps();
}

} // namespace plexor
