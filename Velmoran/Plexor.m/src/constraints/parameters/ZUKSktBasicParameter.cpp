/*
 * Keeps a value beside a candidate's position and lets the state decide which of the two leads.
 * SetValue takes a value from outside, locks or unlocks the candidate and tells the listener,
 * while SetComputed stores a measured value and does neither. UpdatePosition then holds a locked
 * candidate to its locus and lets an unlocked one follow the pointer. After a value is typed,
 * DimensionSupport can turn it into a dimension in the sketch of the support, which must be set by
 * then.
 */
#include "constraints/parameters/ZUKSktBasicParameter.h"

#include "Assertions.h"
#include "SketchConstraints.h"
#include "constraints/parameters/ParameterState.h"
#include "geometry/Planar.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKISktParamListener.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktBasicParameter, ZUKISktParamModifier);

ZUKSktBasicParameter::ZUKSktBasicParameter(ZUKString name, ZUKString alternateName)
    : _Name(std::move(name)), _AlternateName(std::move(alternateName))
{
}

ZUKSktBasicParameter::~ZUKSktBasicParameter() = default;

HRESULT ZUKSktBasicParameter::GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const
{
    if (!_Support)
        return S_FALSE;
    ZUKHandOver(parent, nullptr);
    ZUKHandOver(third, nullptr);
    return GetElement(element);
}

// Values are compared exactly, without a tolerance; names and listeners do not count.
HRESULT ZUKSktBasicParameter::IsSameAs(const ZUKSktConstraint& other) const
{
    const auto* param = ZUKSysDynamicCast<ZUKSktBasicParameter>(&other);
    if (!param || ZUKSktBaseDirectionConstraint::IsSameAs(other) != S_OK)
        return S_FALSE;
    const bool sameSupport = _Support ? _Support->IsEqual(param->_Support) : !param->_Support;
    return YesOrNo(sameSupport && _State == param->_State && _Value == param->_Value && _Mode == param->_Mode);
}

HRESULT ZUKSktBasicParameter::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    return IsLocked() == S_OK ? ZUKSktBaseDirectionConstraint::UpdatePosition(pointer) : MoveTo(pointer);
}

HRESULT ZUKSktBasicParameter::GetElement(IUnknown** support) const
{
    if (!_Support)
        return S_FALSE;
    ZUKHandOver(support, _Support);
    return S_OK;
}

// The support can be set only once: a second call, or a null one, fails and leaves things as they
// were.
HRESULT ZUKSktBasicParameter::SetElement(IUnknown* support)
{
    if (_Support || !support)
        return E_FAIL;
    _Support = support;
    if (const auto listener = _Listener)
        listener->SetElement(ZUKHandle<ZUKISktParameter>(this), support);
    return S_OK;
}

HRESULT ZUKSktBasicParameter::GetValue(double* value, Status* state) const
{
    return GiveValue(_Value, _State, value, state);
}

HRESULT ZUKSktBasicParameter::SetValue(const double* value, const Status* state)
{
    const bool constant = _Mode == ZUKSktParamMode::Constant;
    if (IsTest(state))
        return YesOrNo(!constant);
    if (state)
    {
        // Every state but Computed locks the candidate. This comes before the state and the value
        // are stored, so a failure leaves both untouched.
        if (const HRESULT result = *state == Status::Computed ? Unlock() : Lock(); FAILED(result))
            return result;
        _State = *state;
    }

    const bool stored = value && !constant;
    if (stored)
        _Value = *value;
    if (const auto listener = _Listener)
        listener->SetValue(ZUKHandle<ZUKISktParameter>(this), value, state);
    // A state given alone is taken and still yields S_FALSE, so a caller that wants to know about
    // failure must not compare with S_OK.
    return YesOrNo(stored);
}

// There is room for one listener: adding the same one again succeeds, adding another fails until
// RemoveListener frees the place.
HRESULT ZUKSktBasicParameter::AddListener(ZUKISktParamListener* listener)
{
    if (!_Listener)
        _Listener = listener;
    return ZUKComCmp(_Listener, listener) ? S_OK : E_FAIL;
}

HRESULT ZUKSktBasicParameter::RemoveListener(ZUKISktParamListener* listener)
{
    if (!ZUKComCmp(_Listener, listener))
        return E_FAIL;
    _Listener.Reset();
    return S_OK;
}

HRESULT ZUKSktBasicParameter::SetMode(ZUKSktParamMode mode)
{
    return YesOrNo(std::exchange(_Mode, mode) != mode);
}

HRESULT ZUKSktBasicParameter::GetMode(ZUKSktParamMode* mode) const
{
    Store(mode, _Mode);
    return mode ? S_OK : E_FAIL;
}

HRESULT ZUKSktBasicParameter::SetComputed(double value)
{
    _Value = value;
    _State = Status::Computed;
    return S_OK;
}

// Both bounds are exclusive, and NaN fails both comparisons.
bool ZUKSktBasicParameter::IsInRange(double value, double lowerBound)
{
    return value > lowerBound && value < Tolerances::GetInfinite();
}

HRESULT ZUKSktBasicParameter::IsDimensionWanted() const
{
    if (_State != Status::Typed || !_Support)
        return S_FALSE;
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    return settings ? YesOrNo(settings->GetCreateDimensionalCst()) : AssertOnPointer();
}

ZUKAnswer<ZUKI2DConstraintFactory> ZUKSktBasicParameter::GetConstraintFactory() const
{
    return ZUKAsk<ZUKI2DConstraintFactory>(ZUKSketchDataToolbox::GetSketchOnGeometry, _Support);
}

HRESULT ZUKSktBasicParameter::DimensionSupport(ZUK2DCstType type, ZUKListValZUKBaseUnknown_var* created) const
{
    // Missing settings are caught first, so they give S_FALSE here and not the assertion result of
    // IsDimensionWanted.
    if (!ZUKSketcherSettings::GetSketcherSettings() || IsDimensionWanted() != S_OK)
        return S_FALSE;
    const auto factory = GetConstraintFactory();
    return factory ? CreateSketchConstraint(type, _Support, nullptr, factory, created) : factory.result;
}
