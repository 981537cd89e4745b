#pragma once

#include <ZUKList.h>

class ZUKSketchingAssistantModel;
class ZUKSktConstraint;
class ZUKSktConstraintManager;

/// Whatever proposes candidate constraints and turns the accepted ones into sketch constraints. This is the common base
/// of ZUKISktConstraintQuery and ZUKISktInternConstraintQuery, for callers that learn only at run time which of the two
/// to ask for.
class ZUK_EXPORT ZUKISktConstraintSource : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktConstraintSource, ZUKBaseUnknown);

public:
    /// The best candidate for the model's decoded position. Only after S_OK does `cst` hold one, with a reference for
    /// the caller.
    virtual HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                  ZUKSktConstraint*& cst) = 0;
    /// Creates the sketch constraints of an accepted candidate, and appends them to `created` when that is given.
    virtual HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) = 0;
};
