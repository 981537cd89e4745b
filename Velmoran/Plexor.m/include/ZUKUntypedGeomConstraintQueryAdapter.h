#pragma once

#include <ZUKISktConstraintQuery.h>

/// The base of a constraint query for elements whose kind of geometry is known only at run time. The element is taken
/// as the first that it answers of line, circle, ellipse, curve and point.
class ZUK_EXPORT ZUKUntypedGeomConstraintQueryAdapter : public ZUKISktConstraintQuery
{
public:
    HRESULT GetConstraintAccordingToType(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                         ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraintAccordingToType(const ZUKSktConstraint& cst,
                                                 ZUKListValZUKBaseUnknown_var* created) override;

protected:
    ZUKUntypedGeomConstraintQueryAdapter() = default;
    ~ZUKUntypedGeomConstraintQueryAdapter() override = default;
};
