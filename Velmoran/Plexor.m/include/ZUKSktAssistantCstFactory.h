#pragma once

#include <ZUKSktConstraint.h>

class ZUKISketchingElement;
class ZUKSktGeometryAccess;

/// Lets shapes of other libraries build candidates between one of their accesses and a model element. What is
/// created comes with a reference for the caller.
class ZUK_EXPORT ZUKSktAssistantCstFactory : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktAssistantCstFactory, ZUKBaseUnknown);

public:
    /// A candidate on the line through `point` along the unit `vector`.
    virtual HRESULT CreateLineicConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                           ZUKSktConstraintType kind, const double position[2], const double point[2],
                                           const double vector[2], ZUKSktConstraint*& out) = 0;
    virtual HRESULT CreateCircularConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                             ZUKSktConstraintType kind, const double position[2],
                                             const double centre[2], double radius, ZUKSktConstraint*& out) = 0;
    /// A candidate on the parent curve itself.
    virtual HRESULT CreateCoincidenceConstraint(ZUKISketchingElement* element, int access, ZUKBaseUnknown* parent,
                                                ZUKSktConstraintType kind, const double position[2],
                                                ZUKSktConstraint*& out) = 0;
    /// That access of the shape as geometry, with the current grip point at `position`.
    virtual HRESULT CreateGeomAccess(ZUKISketchingElement* element, int access, const double position[2],
                                     ZUKSktGeometryAccess** out) = 0;
};
