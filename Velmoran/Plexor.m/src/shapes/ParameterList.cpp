/*
 * Owns the parameters of a shape and remembers the listener attached to them. The list holds plain
 * pointers, each with a reference that `Append` takes and `Clear` gives back. Positions count from
 * 1, and the lookups by position have an answer for a missing parameter.
 */
#include <detail/ParameterList.h>

#include "Assertions.h"

#include <ZUKEnumSktParameter.h>

namespace plexor
{

ParameterList::~ParameterList()
{
    _Listener = nullptr; // it is being destroyed, so no parameter holds it any more
    Clear();
}

void ParameterList::Append(ZUKISktParameter* param, ZUKISktParamListener* listener)
{
    // `Detach` leaves the reference with the list, and `Clear` takes it over again with `Adopt`.
    _Params.Append(ZUKHandle(param).Detach());
    if (listener && param->AddListener(listener) == S_OK)
        _Listener = listener;
}

void ParameterList::Clear()
{
    // Both members are emptied before the parameters are released, so a call back into this object
    // meanwhile finds an empty list. The local handle holds the listener until the loop is done.
    const ZUKHandle listener(std::exchange(_Listener, nullptr));
    for (ZUKISktParameter* entry : std::exchange(_Params, {}))
    {
        const auto param = ZUKHandle<ZUKISktParameter>::Adopt(entry);
        if (listener)
            param->RemoveListener(listener);
    }
}

std::optional<double> ParameterList::TypedValue(int position) const
{
    const ZUKISktParameter* param = At(position);
    double value = 0;
    auto state = ZUKISktParameter::Status::Undefined;
    // A value with another status, such as `Undefined`, is treated like no value.
    if (!param || param->GetValue(&value, &state) != S_OK || state != ZUKISktParameter::Status::Typed)
        return std::nullopt;
    return value;
}

HRESULT ParameterList::UpdateFromPosition(int position, const double pos[2]) const
{
    ZUKISktParameter* param = At(position);
    return param ? param->UpdateFromPosition(pos) : S_FALSE;
}

void ParameterList::SetSupport(IUnknown* curve) const
{
    for (int position = Size(); position >= 1; --position)
        _Params[position]->SetElement(curve);
}

HRESULT ParameterList::HandOver(ZUKISktParameter* out[2], int first, int second) const
{
    if (!out)
        return AssertOnPointer("Invalid Argument");

    ZUKHandOver(&out[0], At(first));
    ZUKHandOver(&out[1], At(second));
    return S_OK;
}

HRESULT ParameterList::Enumerate(ZUKIEnumSktParameter** out, std::optional<int> only)
{
    if (!out)
        return AssertOnPointer("Invalid Argument");

    const auto enumerator = ZUKNew<ZUKEnumSktParameter>(&_Params);
    // Equal bounds narrow the enumeration to that one position.
    if (only)
        enumerator->SetBounds(static_cast<unsigned>(*only), static_cast<unsigned>(*only));
    enumerator->Reset();
    ZUKHandOver(out, enumerator);
    return S_OK;
}

} // namespace plexor
