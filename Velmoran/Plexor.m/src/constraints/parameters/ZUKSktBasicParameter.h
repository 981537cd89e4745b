#pragma once

#include "constraints/ZUKSktBaseDirectionConstraint.h"

#include <ZUKISktParamModifier.h>
#include <ZUKISktParameter.h>
#include <ZUKString.h>

class ZUKI2DConstraintFactory;
enum class ZUK2DCstType;

/// A value parameter that is also a candidate: while the value drives the shape the candidate is locked, and its locus
/// holds the grip point. A subclass checks the range of a value before it calls `SetValue` here.
///
/// A shape that listens to its parameters and holds them forms a cycle, which it must break itself.
class ZUKSktBasicParameter : public ZUKSktBaseDirectionConstraint, public ZUKISktParameter, public ZUKISktParamModifier
{
    ZUK_CLASS(ZUKSktBasicParameter, ZUKSktBaseDirectionConstraint);

public:
    ~ZUKSktBasicParameter() override;

    /// The stem of the editor's resource keys.
    const ZUKString& GetName() const { return _Name; }
    /// The name of the other presentation of the value ("Diameter" for a radius), or empty.
    const ZUKString& GetAlternateName() const { return _AlternateName; }

    ZUKSktConstraintType GetType() const override { return ZUKSktConstraintType::Parameter; }
    /// The first element is the support.
    HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const override;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var*) override { return S_FALSE; }
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;
    /// Only a locked parameter keeps to its locus.
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;

    HRESULT GetElement(IUnknown** support) const override;
    HRESULT SetElement(IUnknown* support) override;
    HRESULT GetValue(double* value, Status* state) const override;
    /// A constant parameter takes the state but not the value. The listener hears of every call but a test.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT AddListener(ZUKISktParamListener* listener) override;
    HRESULT RemoveListener(ZUKISktParamListener* listener) override;

    HRESULT SetMode(ZUKSktParamMode mode) override;
    HRESULT GetMode(ZUKSktParamMode* mode) const override;

protected:
    explicit ZUKSktBasicParameter(ZUKString name, ZUKString alternateName = {});

    /// Stores a value that the pointer gave. Nobody is told.
    HRESULT SetComputed(double value);
    /// Whether the value lies above the bound and below the infinite length.
    static bool IsInRange(double value, double lowerBound);

    /// `S_OK` when a dimension is due: the value was typed, it has a support, and the settings ask for dimensions.
    HRESULT IsDimensionWanted() const;
    /// That of the support's sketch.
    ZUKAnswer<ZUKI2DConstraintFactory> GetConstraintFactory() const;
    /// Puts a dimension on the support alone and appends it to the list, which may be null. `S_FALSE` when none is due.
    HRESULT DimensionSupport(ZUK2DCstType type, ZUKListValZUKBaseUnknown_var* created) const;

    ZUKBaseUnknown_var _Support;
    double _Value = 0;
    Status _State = Status::Undefined;

private:
    ZUKSktParamMode _Mode = ZUKSktParamMode::Free;
    ZUKHandle<ZUKISktParamListener> _Listener;
    ZUKString _Name;
    ZUKString _AlternateName;
};
