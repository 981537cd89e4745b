/*
 * Hands out shared display records for sketch elements, one for each kind of line or diagnostic
 * state. Every getter keeps its record in a function-local static, refreshes what depends on the
 * settings and publishes the address in the matching class member. Callers thus get pointers that
 * last for the program's run, but whose contents can change for all holders at the next call.
 */
#include <ZUKSktDiagnosticStdAttribute.h>

#include "Assertions.h"

#include <ZUKSketcherSettings.h>

using namespace plexor;

namespace
{

constexpr ZUKColor DefaultConstructionColor{140, 140, 140};
constexpr ZUKColor DefaultDiagnosticColor{0, 255, 0};

ZUKVisPropertiesValues MakeLineRecord(int width, ZUKLineType type)
{
    ZUKVisPropertiesValues record;
    record.SetWidth(width);
    record.SetLineType(type);
    return record;
}

/// One record for each state.
template <ZUKSktDiagnosticState State>
ZUKVisPropertiesValues* RefreshDiagnosticRecord(ZUKVisPropertiesValues*& published, ZUKSketcherSettings* settings)
{
    // The published pointer is left as it was, so an earlier record stays available there although
    // this call returns null.
    if (!settings)
    {
        AssertOnPointer();
        return nullptr;
    }
    static ZUKVisPropertiesValues record;
    // The colour is read again at each call, so a changed setting reaches those who already hold
    // the address; without a setting it is green.
    record.SetColor(settings->GetDiagnosticColor(State).value_or(DefaultDiagnosticColor));
    return published = &record;
}

} // namespace

// Null until the matching getter has first succeeded.
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_AxPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_EdPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_CtPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_OdPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_CoPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_ChPropData = nullptr;
ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::_WdPropData = nullptr;

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetAxisPropertiesData(ZUKSketcherSettings*)
{
    // Built once, on the first call. No colour is set, so the settings argument plays no part.
    static ZUKVisPropertiesValues record = MakeLineRecord(1, ZUKLineType::DotDashed);
    return _AxPropData = &record;
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetEdgePropertiesData(ZUKSketcherSettings*)
{
    static ZUKVisPropertiesValues record = MakeLineRecord(3, ZUKLineType::Solid);
    return _EdPropData = &record;
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetConstructionPropertiesData(ZUKSketcherSettings* settings)
{
    if (!settings)
    {
        AssertOnPointer();
        return nullptr;
    }
    // The line style is fixed at the first call that has settings, while the symbol and colour
    // below are written every time.
    static ZUKVisPropertiesValues record = MakeLineRecord(1, ZUKLineType::Dashed);
    record.SetSymbol(ZUKSymbolType::Dot);
    record.SetColor(settings->GetConstructionColor().value_or(DefaultConstructionColor));
    return _CtPropData = &record;
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetOverDefinedPropertiesData(ZUKSketcherSettings* settings)
{
    // The template argument picks both the static record and the setting that is read.
    return RefreshDiagnosticRecord<ZUKSktDiagnosticState::OverDefined>(_OdPropData, settings);
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetNotConsistentPropertiesData(ZUKSketcherSettings* settings)
{
    return RefreshDiagnosticRecord<ZUKSktDiagnosticState::NotConsistent>(_CoPropData, settings);
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetNotChangedPropertiesData(ZUKSketcherSettings* settings)
{
    return RefreshDiagnosticRecord<ZUKSktDiagnosticState::NotChanged>(_ChPropData, settings);
}

ZUKVisPropertiesValues* ZUKSktDiagnosticStdAttribute::GetWellDefinedPropertiesData(ZUKSketcherSettings* settings)
{
    return RefreshDiagnosticRecord<ZUKSktDiagnosticState::WellDefined>(_WdPropData, settings);
}
