#pragma once

#include <ZUKSketcherSettings.h>

#include <array>
#include <vector>

namespace plexor
{

/// Which settings object `ZUKSketcherSettings::GetSketcherSettings` gives.
enum class SettingsKind
{
    None,
    General,
    ForPart
};

/// The values behind the sketcher settings, with their defaults.
struct SketcherOptions
{
    SettingsKind kind = SettingsKind::ForPart;

    bool gridSnap = false;
    double gridHSpacing = 100;
    int gridHGraduations = 10;
    bool gridVSeparate = false; ///< off: the two values below are not read, and the horizontal ones stand in
    double gridVSpacing = 100;
    int gridVGraduations = 10;

    bool detectOnSupport = true;
    bool detectAlignment = true;
    bool detectInternal = true;
    bool detectAllRelative = false;
    bool detectParallel = true;
    bool detectPerpendicular = true;
    bool detectTangency = true;
    bool detectOnBackground = false;
    bool detectInSelect = true;
    bool flyOver = false;

    bool createCircleCenter = true;
    bool createGeometricCst = true;
    bool createDimensionalCst = true;
    std::vector<ZUK2DCstType> forbiddenCstTypes;

    bool showCursorCoordinates = true;
    bool showCoordinateEditors = true;

    ZUKColor assistantColor = {90, 220, 200};
    std::optional<ZUKColor> constructionColor;

    /// By `ZUKSktDiagnosticState`.
    std::array<std::optional<ZUKColor>, 5> diagnosticColors = {ZUKColor{255, 255, 255}, ZUKColor{200, 110, 240},
                                                               ZUKColor{245, 80, 80}, ZUKColor{190, 140, 90},
                                                               ZUKColor{90, 215, 100}};
};

/// The options in force, to be read or changed. `GetSketcherOptions() = {}` brings the defaults back.
ZUK_EXPORT SketcherOptions& GetSketcherOptions();

} // namespace plexor
