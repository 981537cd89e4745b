#pragma once

#include <ZUKIEnumSktParameter.h>
#include <ZUKListPtrZUKISktParameter.h>

#include <limits>

/// Enumerates a shape's list of parameters, or a stretch of it. The list may change meanwhile, but must outlive this.
class ZUK_EXPORT ZUKEnumSktParameter : public ZUKIEnumSktParameter
{
    ZUK_CLASS(ZUKEnumSktParameter, ZUKBaseUnknown);

public:
    explicit ZUKEnumSktParameter(const ZUKListPtrZUKISktParameter* list);
    /// Bounds that do not fit the list are ignored. Only `Reset` moves to the first bound.
    ZUKEnumSktParameter(const ZUKListPtrZUKISktParameter* list, unsigned first, unsigned last);

    HRESULT Next(unsigned count, ZUKISktParameter** out, unsigned* fetched) override;
    HRESULT Skip(unsigned count) override;
    HRESULT Reset() override;
    HRESULT Clone(ZUKIEnumSktParameter** out) override;

    /// Positions count from 1. `E_INVALIDARG` when they do not fit the list.
    HRESULT SetBounds(unsigned first, unsigned last);

private:
    unsigned CountRemaining() const;

    const ZUKListPtrZUKISktParameter* _List;
    unsigned _Cursor = 1;
    unsigned _First = 1;
    unsigned _Last = std::numeric_limits<unsigned>::max();
};
