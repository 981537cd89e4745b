#pragma once

#include <ZUK2DCstType.h>
#include <ZUKI2DConstraint.h>

/// Creates the constraints of a sketch, which owns them.
class ZUK_EXPORT ZUKI2DConstraintFactory : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DConstraintFactory, ZUKBaseUnknown);

public:
    /// Null, and no complaint, for parents on which the type makes no sense, and between an element and itself or its
    /// own centre. Any interface of an element will do. The positions and the two integers only choose among the
    /// solutions of a solver.
    virtual ZUKHandle<ZUKI2DConstraint> CreateConstraint(ZUKBaseUnknown* e1, const double* p1, ZUKBaseUnknown* e2,
                                                         const double* p2, ZUKBaseUnknown* e3, const double* p3,
                                                         ZUKBaseUnknown* e4, ZUK2DCstType type, int i1 = 0,
                                                         int i2 = 0) = 0;
};
