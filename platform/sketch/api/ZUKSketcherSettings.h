#pragma once

#include <ZUK2DCstType.h>
#include <ZUKBaseUnknown.h>
#include <ZUKColor.h>
#include <ZUKI2DCstDiagnostic.h>

#include <optional>

/// The user's sketcher options. They may change between two events, so read them on each use.
class ZUK_EXPORT ZUKSketcherSettings : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSketcherSettings, ZUKBaseUnknown);

public:
    /// May be null. The caller gets no reference.
    static ZUKSketcherSettings* GetSketcherSettings();

    /// A grid step is a spacing over its graduations. Neither need be usable.
    bool GetGridSnap() const;
    double GetGridHSpacing() const;
    int GetGridHGraduations() const;
    bool GetGridVSeparate() const;
    double GetGridVSpacing() const;
    int GetGridVGraduations() const;

    bool GetDetectOnSupport() const;
    bool GetDetectAlignment() const;
    bool GetDetectInternal() const;
    bool GetDetectAllRelative() const;
    bool GetDetectParallel() const;
    bool GetDetectPerpendicular() const;
    bool GetDetectTangency() const;

    bool GetCreateCircleCenter() const;
    bool GetCreateGeometricCst() const;
    bool GetCreateDimensionalCst() const;
    bool IsCstTypeAllowed(ZUK2DCstType type) const;

    /// These three mean something only for settings of the kind "ZUKSketcherSettingsForPart". Pick mode 1 is fly-over.
    bool GetDetectOnBackground() const;
    int GetPartPickMode() const;
    bool GetDetectInSelect() const;

    bool GetShowCursorCoordinates() const;
    bool GetShowCoordinateEditors() const;

    ZUKColor GetAssistantColor() const;

    /// Nothing when the user has chosen none. The colour of the state None is that of ordinary geometry.
    std::optional<ZUKColor> GetConstructionColor() const;
    std::optional<ZUKColor> GetDiagnosticColor(ZUKSktDiagnosticState state) const;
};

/// The settings of a sketch that belongs to a part.
class ZUK_EXPORT ZUKSketcherSettingsForPart : public ZUKSketcherSettings
{
    ZUK_CLASS(ZUKSketcherSettingsForPart, ZUKSketcherSettings);
};
