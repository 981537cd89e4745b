#include "conics/ZUKSktGeomExtIModelAcces.h"

#include "conics/RegisteredConstraints.h"

#include <ZUKISktSmartGeometry.h>
#include <ZUKSktConstraint.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktGeomExtIModelAcces, ZUKISktModelAccess);

ZUKSktGeomExtIModelAcces::~ZUKSktGeomExtIModelAcces()
{
    TakeRegistered();
}

HRESULT ZUKSktGeomExtIModelAcces::GetRegCstCount(int* count)
{
    return CountRegistered(_RegCstList.get(), count);
}

HRESULT ZUKSktGeomExtIModelAcces::GetRegCst(int from, int count, ZUKSktConstraint** out, int* got)
{
    return CopyRegistered(_RegCstList.get(), from, count, out, got);
}

HRESULT ZUKSktGeomExtIModelAcces::RegisterConstraint(ZUKSktConstraint* cst)
{
    if (!cst)
        return E_FAIL;

    if (!_RegCstList)
        _RegCstList = std::make_unique<ZUKListPtrZUKSktConstraint>();
    return AddRegistered(_RegCstList.get(), *cst);
}

HRESULT ZUKSktGeomExtIModelAcces::UnregisterConstraint(ZUKSktConstraint* cst)
{
    return RemoveRegistered(_RegCstList.get(), cst);
}

HRESULT ZUKSktGeomExtIModelAcces::ValidateModel(ZUKListValZUKBaseUnknown_var* created)
{
    const auto shape = ZUKQuery<ZUKISktSmartGeometry>(this);
    const HRESULT result = shape ? shape->ValidateData(created) : E_NOINTERFACE;
    return CreateRegisteredConstraints(created) ? S_OK : result;
}

bool ZUKSktGeomExtIModelAcces::CreateRegisteredConstraints(ZUKListValZUKBaseUnknown_var* created)
{
    bool anyCreated = false;
    for (const ZUKHandle<ZUKSktConstraint>& cst : TakeRegistered())
    {
        if (cst->CreateModelConstraint(created) == S_OK)
            anyCreated = true;
    }
    return anyCreated;
}

HRESULT ZUKSktGeomExtIModelAcces::CommitRegistered(ZUKListValZUKBaseUnknown_var* created)
{
    int count = 0;
    const HRESULT registered = GetRegCstCount(&count);
    CreateRegisteredConstraints(created);
    return registered;
}

std::vector<ZUKHandle<ZUKSktConstraint>> ZUKSktGeomExtIModelAcces::TakeRegistered()
{
    std::vector<ZUKHandle<ZUKSktConstraint>> taken;
    if (_RegCstList)
    {
        for (ZUKSktConstraint* cst : std::exchange(*_RegCstList, {}))
            taken.push_back(ZUKHandle<ZUKSktConstraint>::Adopt(cst));
    }
    return taken;
}
