#include "constraints/ZUKSktBaseConstraint.h"

#include "constraints/ConstraintTrace.h"
#include "geometry/Planar.h"

#include <ZUKISketchingManager.h>
#include <ZUKISktInternConstraintQuery.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

ZUKTrace plexor::constraintTrace("OMBRIX_CST", "Sketcher Ombrix constraint traces");

HRESULT ZUKSktBaseConstraint::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    const ModelParents parents = ModelParentsOf(*this);
    if (parents.result != S_OK)
        return parents.result;
    const auto manager = ZUKAsk<ZUKISketchingManager>(ZUKSktEditorToolbox::GetUIActiveObject);
    if (!manager)
        return manager.result;

    IID query = ZUKISktInternConstraintQuery::ClassId();
    if (GetType() != ZUKSktConstraintType::Internal)
    {
        if (const HRESULT result = manager->GetConstraintQueryIID(&query); FAILED(result))
            return result;
    }
    if (!parents.front())
        return S_OK;
    const auto source = ZUKQuery<ZUKISktConstraintSource>(parents.front(), query);
    return source ? source->CreateModelConstraint(*this, created) : E_NOINTERFACE;
}

HRESULT ZUKSktBaseConstraint::IsSameAs(const ZUKSktConstraint& other) const
{
    return YesOrNo(GetType() == other.GetType() && GetDOF() == other.GetDOF() &&
                   Distance2(_Position, other.GetPosition()) < Tolerances::GetResolution2());
}
