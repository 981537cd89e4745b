#pragma once

#include <ZUKISktParamListener.h>
#include <ZUKListPtrZUKISktParameter.h>

#include <optional>

class ZUKIEnumSktParameter;

namespace plexor
{

/// The value parameters of a shape, counted from 1. It holds a reference on each.
class ZUK_EXPORT ParameterList
{
public:
    ParameterList() = default;
    ~ParameterList();
    ParameterList(const ParameterList&) = delete;
    ParameterList& operator=(const ParameterList&) = delete;

    /// A parameter holds its listener, so a shape that listens lives until `Clear`.
    void Append(ZUKISktParameter* param, ZUKISktParamListener* listener = nullptr);
    /// Takes the listener off the parameters and drops them. That may release the last reference on the listener.
    void Clear();

    int Size() const { return _Params.Size(); }
    bool IsEmpty() const { return Size() == 0; }

    /// Null for a position that the list does not have.
    ZUKISktParameter* At(int position) const
    {
        return position >= 1 && position <= Size() ? _Params[position] : nullptr;
    }
    /// Null also for a parameter of another class.
    template <class Parameter>
    Parameter* As(int position) const
    {
        return ZUKSysDynamicCast<Parameter>(At(position));
    }

    /// The value of a parameter that the user typed or copied; none in any other state.
    std::optional<double> TypedValue(int position) const;

    /// The parameter takes its value from the pointer. S_FALSE when there is no such parameter.
    HRESULT UpdateFromPosition(int position, const double pos[2]) const;
    /// Gives every parameter the created curve, from which it makes its dimension.
    void SetSupport(IUnknown* curve) const;

    /// The answer to `GetGPRelatedParams`: one or two parameters, each with a reference for the caller.
    HRESULT HandOver(ZUKISktParameter* out[2], int first, int second = 0) const;
    /// A new enumerator over all parameters, or over that one only. It must not outlive this list.
    HRESULT Enumerate(ZUKIEnumSktParameter** out, std::optional<int> only = std::nullopt);

private:
    ZUKListPtrZUKISktParameter _Params;
    ZUKISktParamListener* _Listener = nullptr; ///< the shape that owns this list
};

/// The listener of a shape that cares only for whether a value is typed.
class ZUK_EXPORT TypedValueListener : public ZUKISktParamListener
{
public:
    HRESULT SetElement(ZUKISktParameter*, IUnknown*) override { return S_FALSE; }
    HRESULT UpdateValue(ZUKISktParameter*, const double*) override { return S_FALSE; }
};

} // namespace plexor
