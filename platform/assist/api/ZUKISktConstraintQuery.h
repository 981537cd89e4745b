#pragma once

#include <ZUKISktConstraintSource.h>

/// The candidates that a model element offers to the shape being drawn.
class ZUK_EXPORT ZUKISktConstraintQuery : public ZUKISktConstraintSource
{
    ZUK_INTERFACE(ZUKISktConstraintQuery, ZUKISktConstraintSource);

public:
    /// The best candidate between the current shape and this element. `cst` is not read on entry.
    virtual HRESULT GetConstraintAccordingToType(ZUKSketchingAssistantModel& model,
                                                 const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst) = 0;
    /// Creates the sketch constraints of an accepted candidate whose parent is this element.
    virtual HRESULT CreateModelConstraintAccordingToType(const ZUKSktConstraint& cst,
                                                         ZUKListValZUKBaseUnknown_var* created) = 0;

    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) final
    {
        return GetConstraintAccordingToType(model, manager, cst);
    }

    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) final
    {
        return CreateModelConstraintAccordingToType(cst, created);
    }
};
