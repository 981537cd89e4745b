#include "constraints/parameters/ZUKSktRelimitationParam.h"

ZUK_IMPLEMENTS(ZUKSktRelimitationParam, ZUKISktParameter);

ZUKSktRelimitationParam::ZUKSktRelimitationParam(ZUKString name) : ZUKSktBasicParameter(std::move(name)) {}

HRESULT ZUKSktRelimitationParam::SetElement(IUnknown* support)
{
    const HRESULT result = ZUKSktBasicParameter::SetElement(support);
    _State = Status::Computed;
    return result;
}

HRESULT ZUKSktRelimitationParam::GetGeometry(const IID& iid, IUnknown** out) const
{
    return ZUKQueryInterface(_Support, iid, out);
}
