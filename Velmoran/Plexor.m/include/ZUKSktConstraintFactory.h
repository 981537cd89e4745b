/*
 * Declares a factory that turns a shape's access, a model parent and plain coordinates into
 * candidate constraints, so callers depend only on the abstract factory and candidate types.
 */
#pragma once

#include <ZUKSktAssistantCstFactory.h>

/// Builds this library's own candidates. Circular ones are not offered: `E_NOTIMPL`.
class ZUK_EXPORT ZUKSktConstraintFactory : public ZUKSktAssistantCstFactory
{
    ZUK_CLASS(ZUKSktConstraintFactory, ZUKSktAssistantCstFactory);

public:
    // `point` and `vector` describe the line that serves as locus, while `position` is the
    // candidate's own place.
    HRESULT CreateLineicConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                   ZUKSktConstraintType kind, const double position[2], const double point[2],
                                   const double vector[2], ZUKSktConstraint*& out) override;
    HRESULT CreateCircularConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                     ZUKSktConstraintType kind, const double position[2], const double centre[2],
                                     double radius, ZUKSktConstraint*& out) override;
    // Unlike the two functions above, this takes no locus geometry: `position` alone places the
    // candidate.
    HRESULT CreateCoincidenceConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                        ZUKSktConstraintType kind, const double position[2],
                                        ZUKSktConstraint*& out) override;
    // Takes neither parent nor kind, since an access describes only the shape's own side of a
    // relation.
    HRESULT CreateGeomAccess(ZUKISketchingElement* element, int access, const double position[2],
                             ZUKSktGeometryAccess** out) override;
};
