#pragma once

#include <ZUK2DCstType.h>
#include <ZUKList.h>
#include <ZUKSktConstraintType.h>

class ZUKISketchingElement;

/// A kind of constraint that is possible between an access of the shape being drawn and model elements.
class ZUK_EXPORT ZUKSktCstType : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktCstType, ZUKBaseUnknown);

public:
    virtual ZUKSktConstraintType GetType() const = 0;
    /// The sketch constraint that it would become, or `None`.
    virtual ZUK2DCstType GetType2D() const = 0;
    /// These two hand out references.
    virtual void GetElement(ZUKISketchingElement*& element, int& access) const = 0;
    virtual void GetParents(IUnknown*& parent1, IUnknown*& parent2) const = 0;
};

/// Holds no references: whoever asked for the records adopts them.
class ZUK_EXPORT ZUKListPtrZUKSktCstType : public ZUKRawCollPV<ZUKSktCstType>
{
public:
    using ZUKList::ZUKList;
};
