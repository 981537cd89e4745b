/*
 * Builds candidates and accesses from plain pointers and coordinate arrays. Arguments are checked
 * for null first; then the element and its access number are wrapped in a new access object, which
 * the candidate takes as its own element. What is created goes out as a plain pointer together
 * with its reference, which the caller has to release.
 */
#include <ZUKSktConstraintFactory.h>

#include "Assertions.h"
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/ZUKSktStandardAccess.h"

#include <ZUKLog.h>

using namespace plexor;

namespace
{

bool CheckArguments(const char* operation, bool hasParents, bool hasGeometry)
{
    if (hasParents && hasGeometry)
        return true;
    // When both are missing, the message names the parents.
    ZUKSysLogAbend(">> ERROR IN ZUKSktConstraintFactory::%s : %s\n", operation,
                   hasParents ? "Invalid Geometry Data for the constraint."
                              : "Such a constraint must have 2 valid parents.");
    return false;
}

} // namespace

HRESULT ZUKSktConstraintFactory::CreateLineicConstraint(ZUKISketchingElement* element, int access,
                                                        ZUKBaseUnknown* parent, ZUKSktConstraintType kind,
                                                        const double position[2], const double point[2],
                                                        const double vector[2], ZUKSktConstraint*& out)
{
    if (!CheckArguments("CreateLineicConstraint", element && parent, position && point && vector))
        return E_INVALIDARG;
    // `Detach` gives the handle's reference to `out`; without it the handle would release the new
    // candidate at the end of the statement.
    out = ZUKNew<ZUKSktLineicConstraint>(ZUKNew<ZUKSktStandardAccess>(element, access), parent, kind, Vec2(position),
                                         point, vector)
              .Detach();
    return S_OK;
}

HRESULT ZUKSktConstraintFactory::CreateCircularConstraint(ZUKISketchingElement*, int, ZUKBaseUnknown*,
                                                          ZUKSktConstraintType, const double[2], const double[2],
                                                          double, ZUKSktConstraint*&)
{
    // `out` is left as it was, so a caller must not read it after this result.
    return E_NOTIMPL;
}

HRESULT ZUKSktConstraintFactory::CreateCoincidenceConstraint(ZUKISketchingElement* element, int access,
                                                             ZUKBaseUnknown* parent, ZUKSktConstraintType kind,
                                                             const double position[2], ZUKSktConstraint*& out)
{
    if (!CheckArguments("CreateCoincidenceConstraint", element && parent, position != nullptr))
        return E_INVALIDARG;
    // The locus comes from `parent` itself, which is why no geometry beyond the position is asked
    // for.
    out = ZUKNew<ZUKSktCoincidentCurve>(ZUKNew<ZUKSktStandardAccess>(element, access), parent, kind, Vec2(position))
              .Detach();
    return S_OK;
}

HRESULT ZUKSktConstraintFactory::CreateGeomAccess(ZUKISketchingElement* element, int access, const double position[2],
                                                  ZUKSktGeometryAccess** out)
{
    if (!element || !position || !out)
        return AssertOnPointer();
    *out = ZUKNew<ZUKSktStandardAccess>(element, access).Detach();
    // The access is already in `out` when its position is set, so the caller has to release it
    // even if this step fails.
    return (*out)->SetPosition(position);
}
