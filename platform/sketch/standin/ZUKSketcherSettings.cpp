/*
 * Answers the queries for sketcher settings from a single `options` object. `GetSketcherSettings`
 * chooses by `kind` which settings object to hand out, but the getters here read the same options
 * whichever it is. Nothing is cached: a change made through `GetSketcherOptions` shows at the next
 * getter call, even on a pointer obtained earlier.
 */
#include <ZUKSketcherSettings.h>

#include "sketch/standin/SketcherOptions.h"

#include <algorithm>

using namespace plexor;

namespace
{

SketcherOptions options;
ZUKSketcherSettings generalSettings;
ZUKSketcherSettingsForPart partSettings;

} // namespace

SketcherOptions& plexor::GetSketcherOptions()
{
    return options;
}

// The pointer leads to a static object, so the caller must not delete it, and must be ready for
// null when the kind is `None`.
ZUKSketcherSettings* ZUKSketcherSettings::GetSketcherSettings()
{
    if (options.kind == SettingsKind::None)
        return nullptr;
    return options.kind == SettingsKind::ForPart ? &partSettings : &generalSettings;
}

bool ZUKSketcherSettings::GetGridSnap() const
{
    return options.gridSnap;
}

double ZUKSketcherSettings::GetGridHSpacing() const
{
    return options.gridHSpacing;
}

int ZUKSketcherSettings::GetGridHGraduations() const
{
    return options.gridHGraduations;
}

bool ZUKSketcherSettings::GetGridVSeparate() const
{
    return options.gridVSeparate;
}

double ZUKSketcherSettings::GetGridVSpacing() const
{
    // With the separate flag off, a vertical spacing of 25 is ignored and a horizontal one of 100
    // holds for both directions.
    return GetGridVSeparate() ? options.gridVSpacing : options.gridHSpacing;
}

int ZUKSketcherSettings::GetGridVGraduations() const
{
    return GetGridVSeparate() ? options.gridVGraduations : options.gridHGraduations;
}

bool ZUKSketcherSettings::GetDetectOnSupport() const
{
    return options.detectOnSupport;
}

bool ZUKSketcherSettings::GetDetectAlignment() const
{
    return options.detectAlignment;
}

bool ZUKSketcherSettings::GetDetectInternal() const
{
    return options.detectInternal;
}

bool ZUKSketcherSettings::GetDetectAllRelative() const
{
    return options.detectAllRelative;
}

bool ZUKSketcherSettings::GetDetectParallel() const
{
    return options.detectParallel;
}

bool ZUKSketcherSettings::GetDetectPerpendicular() const
{
    return options.detectPerpendicular;
}

bool ZUKSketcherSettings::GetDetectTangency() const
{
    return options.detectTangency;
}

bool ZUKSketcherSettings::GetCreateCircleCenter() const
{
    return options.createCircleCenter;
}

bool ZUKSketcherSettings::GetCreateGeometricCst() const
{
    return options.createGeometricCst;
}

bool ZUKSketcherSettings::GetCreateDimensionalCst() const
{
    return options.createDimensionalCst;
}

bool ZUKSketcherSettings::GetDetectOnBackground() const
{
    return options.detectOnBackground;
}

bool ZUKSketcherSettings::GetDetectInSelect() const
{
    return options.detectInSelect;
}

bool ZUKSketcherSettings::GetShowCursorCoordinates() const
{
    return options.showCursorCoordinates;
}

bool ZUKSketcherSettings::GetShowCoordinateEditors() const
{
    return options.showCoordinateEditors;
}

int ZUKSketcherSettings::GetPartPickMode() const
{
    return options.flyOver ? 1 : 0;
}

ZUKColor ZUKSketcherSettings::GetAssistantColor() const
{
    return options.assistantColor;
}

std::optional<ZUKColor> ZUKSketcherSettings::GetConstructionColor() const
{
    return options.constructionColor;
}

std::optional<ZUKColor> ZUKSketcherSettings::GetDiagnosticColor(ZUKSktDiagnosticState state) const
{
    const auto index = static_cast<size_t>(state);
    // A slot may itself be empty, and a state outside the table gives empty too: with five slots,
    // 4 is the last that counts, while -1 turns into a huge index and fails the test.
    return index < options.diagnosticColors.size() ? options.diagnosticColors[index] : std::nullopt;
}

bool ZUKSketcherSettings::IsCstTypeAllowed(ZUK2DCstType type) const
{
    // The list names what is refused, so an empty one allows every type, and a type entered twice
    // is refused just the same.
    return std::count(options.forbiddenCstTypes.begin(), options.forbiddenCstTypes.end(), type) == 0;
}
