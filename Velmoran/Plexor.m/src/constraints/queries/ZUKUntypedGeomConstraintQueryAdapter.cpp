/*
 * Finds and creates constraints for an element whose kind is not known beforehand. Both methods
 * pass the wrapped element to the same list of kinds, in which line, circle and ellipse stand
 * before the general curve.
 */
#include <ZUKUntypedGeomConstraintQueryAdapter.h>

#include "Assertions.h"
#include "constraints/queries/GeometryKinds.h"

using namespace plexor;
using namespace plexor::geometry_kinds;

using AsUntyped = FirstOf<AsLine<>, AsCircle<>, AsEllipse<>, AsCurve, AsPoint<>>;

HRESULT ZUKUntypedGeomConstraintQueryAdapter::GetConstraintAccordingToType(ZUKSketchingAssistantModel& model,
                                                                           const ZUKSktConstraintManager& manager,
                                                                           ZUKSktConstraint*& cst)
{
    const HRESULT result = AsUntyped::Search(GetImpl(), model, manager, cst);
    // S_OK has to come with a constraint and S_FALSE without one. Since cst is read here, it
    // should be null on entry. A failure code also trips the assertion and is still returned.
    if (result != (cst ? S_OK : S_FALSE))
        AssertOnBool("Postcond failed");
    return result;
}

HRESULT
ZUKUntypedGeomConstraintQueryAdapter::CreateModelConstraintAccordingToType(const ZUKSktConstraint& cst,
                                                                           ZUKListValZUKBaseUnknown_var* created)
{
    if (!AsUntyped::Fits(GetImpl()))
        AssertOnBool("Postcond failed");
    return AsUntyped::Create(GetImpl(), cst, created);
}
