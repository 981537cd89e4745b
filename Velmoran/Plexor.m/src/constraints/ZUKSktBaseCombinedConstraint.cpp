#include "constraints/ZUKSktBaseCombinedConstraint.h"

#include <ZUKSktGeometryAccess.h>

using namespace plexor;

ZUKSktBaseCombinedConstraint::ZUKSktBaseCombinedConstraint(ZUKSktConstraint& first, ZUKSktConstraint& second,
                                                           ZUKSktConstraintType kind)
    : _First(&first), _Second(&second), _Kind(kind)
{
}

HRESULT ZUKSktBaseCombinedConstraint::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    const auto create = [created](ZUKSktConstraint& part)
    { return IsParameter(part) ? E_FAIL : part.CreateModelConstraint(created); };
    const HRESULT first = create(*_First);
    return create(*_Second) == S_OK ? S_OK : first;
}

HRESULT ZUKSktBaseCombinedConstraint::IsSameAs(const ZUKSktConstraint& other) const
{
    const auto* like = ZUKSysDynamicCast<ZUKSktBaseCombinedConstraint>(&other);
    return YesOrNo(like && ZUKSktBaseConstraint::IsSameAs(other) == S_OK && _First->IsSameAs(*like->_First) == S_OK &&
                   _Second->IsSameAs(*like->_Second) == S_OK);
}

HRESULT ZUKSktBaseCombinedConstraint::Activate()
{
    _First->Activate();
    _Second->Activate();
    return ZUKSktBaseConstraint::Activate();
}

HRESULT ZUKSktBaseCombinedConstraint::Unactivate()
{
    _First->Unactivate();
    _Second->Unactivate();
    return ZUKSktBaseConstraint::Unactivate();
}

HRESULT ZUKSktBaseCombinedConstraint::GetParents(ZUKSktConstraint** first, ZUKSktConstraint** second) const
{
    ZUKHandOver(first, _First);
    ZUKHandOver(second, _Second);
    return S_OK;
}

HRESULT ZUKSktBaseCombinedConstraint::Compute()
{
    for (const ZUKSktConstraint* part : {_First.Get(), _Second.Get()})
    {
        const CandidateElements elements = ElementsOf(*part);
        if (auto* access = ZUKSysDynamicCast<ZUKSktGeometryAccess>(elements.access.Get()))
            return access->IsAValidPos(_Position.data());
    }
    return S_OK;
}
