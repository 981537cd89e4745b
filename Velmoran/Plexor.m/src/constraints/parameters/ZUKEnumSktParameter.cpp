/*
 * Walks through a list of parameters with a cursor that counts from 1, between bounds that are
 * both included. `Next` and `Skip` move the cursor by no more than `CountRemaining` allows, which
 * is worked out from the list's present size at each call.
 */
#include <ZUKEnumSktParameter.h>

#include "Assertions.h"
#include "constraints/Candidates.h"

#include <ZUKMathVector.h>

#include <algorithm>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKEnumSktParameter, ZUKIEnumSktParameter);

ZUKEnumSktParameter::ZUKEnumSktParameter(const ZUKListPtrZUKISktParameter* list) : _List(list) {}

ZUKEnumSktParameter::ZUKEnumSktParameter(const ZUKListPtrZUKISktParameter* list, unsigned first, unsigned last)
    : _List(list)
{
    SetBounds(first, last);
}

HRESULT ZUKEnumSktParameter::Next(unsigned count, ZUKISktParameter** out, unsigned* fetched)
{
    if (!_List)
        return AssertOnPointer();
    if (count == 0)
        return AssertOnInt(0, "BAD Integer Value");
    if (!out)
        return AssertOnPointer();

    const unsigned taken = std::min(count, CountRemaining());
    for (unsigned i = 0; i < taken; ++i, ++_Cursor)
    {
        ZUKISktParameter* const param = (*_List)[static_cast<int>(_Cursor)];
        ZUKHandOver(&out[i], param);
        if (param)
            continue;
        // A null entry ends the call only when a single parameter was asked for without `fetched`,
        // and the cursor then stays on it. Otherwise the null is reported, left in the output and
        // counted as taken.
        if (count == 1 && !fetched)
            return AssertOnPointer();
        AssertFailed("Invalid List");
    }
    Store(fetched, taken);
    return YesOrNo(taken == count);
}

HRESULT ZUKEnumSktParameter::Skip(unsigned count)
{
    if (!_List)
        return AssertOnPointer();
    const unsigned remaining = CountRemaining();
    _Cursor += std::min(count, remaining);
    return YesOrNo(count < remaining);
}

HRESULT ZUKEnumSktParameter::Reset()
{
    _Cursor = _First;
    return S_OK;
}

HRESULT ZUKEnumSktParameter::Clone(ZUKIEnumSktParameter** out)
{
    if (!out)
        return AssertOnPointer();
    *out = ZUKNew<ZUKEnumSktParameter>(*this).Detach();
    return S_OK;
}

HRESULT ZUKEnumSktParameter::SetBounds(unsigned first, unsigned last)
{
    if (!_List)
        return AssertOnPointer();
    // A list of 5 accepts 2 to 5 but refuses 0 to 3 and 4 to 6. An empty list refuses every pair.
    if (first < 1 || first > last || last > static_cast<unsigned>(_List->Size()))
        return E_INVALIDARG;
    _First = first;
    _Last = last;
    return S_OK;
}

unsigned ZUKEnumSktParameter::CountRemaining() const
{
    const unsigned end = std::min(static_cast<unsigned>(_List->Size()), _Last);
    // With `end` 5, a cursor at 4 leaves 2. A cursor at 7, possible if the list has shrunk, must
    // give 0, since the unsigned subtraction would wrap.
    return _Cursor <= end ? end - _Cursor + 1 : 0;
}
