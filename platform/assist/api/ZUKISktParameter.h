#pragma once

#include <ZUKBaseUnknown.h>

class ZUKISktParamListener;

/// A named value of the shape being drawn. It follows the pointer until the user types it; then it drives the shape.
/// Lengths are in model units, angles in radians.
class ZUK_EXPORT ZUKISktParameter : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktParameter, ZUKBaseUnknown);

public:
    enum class Status
    {
        Typed = 0,    ///< given by the user: drives the shape and becomes a dimension
        Fixed = 1,    ///< drives the shape, but makes no dimension
        Computed = 2, ///< follows the pointer
        Undefined = 3
    };

    /// The model geometry that the value measures. `S_FALSE` while there is none.
    virtual HRESULT GetElement(IUnknown** support) const = 0;
    /// Can be set only once.
    virtual HRESULT SetElement(IUnknown* support) = 0;

    /// Either output may be null. While the value is undefined only the state alone can be had, else `S_FALSE`.
    virtual HRESULT GetValue(double* value, Status* state) const = 0;
    /// Either input may be null. `E_FAIL` for a value out of range, `S_FALSE` when no value was stored. The state
    /// `Undefined` changes nothing: it asks whether the value could be set.
    virtual HRESULT SetValue(const double* value, const Status* state) = 0;
    /// Computes the value for a pointer position. `S_FALSE` when the value does not follow the pointer now.
    virtual HRESULT UpdateFromPosition(const double pos[2]) = 0;

    /// There is at most one listener, held by a reference.
    virtual HRESULT AddListener(ZUKISktParamListener* listener) = 0;
    virtual HRESULT RemoveListener(ZUKISktParamListener* listener) = 0;

    Status GetStatus() const
    {
        Status state = Status::Undefined;
        GetValue(nullptr, &state);
        return state;
    }
    /// Whether the value drives the shape instead of following the pointer.
    bool IsDriving() const
    {
        const Status state = GetStatus();
        return state == Status::Typed || state == Status::Fixed;
    }
    HRESULT SetStatus(Status state) { return SetValue(nullptr, &state); }
    HRESULT Assign(double value, Status state) { return SetValue(&value, &state); }
};
