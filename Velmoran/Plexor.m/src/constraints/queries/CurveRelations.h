/// The two relations with a curve that take more than one plain sketch constraint.
#pragma once

#include <ZUKList.h>

class ZUKI2DConstraintFactory;
class ZUKSktConstraint;

namespace plexor
{

/// Joins the point to the end of the curve at which the candidate, or else the point itself, lies. The point becomes
/// that end unless something relies on the present one; then the two are constrained together. `S_FALSE` when it is at
/// neither end.
HRESULT SetLimitPoint(const ZUKSktConstraint& cst, IUnknown& curve, IUnknown& point, ZUKI2DConstraintFactory& factory,
                      ZUKListValZUKBaseUnknown_var* created);

/// Holds the candidate's line normal to a curve that is no circle. `S_OK` also when the line meets the curve nowhere at
/// right angles and nothing is made; `S_FALSE` when geometric constraints are off.
HRESULT CreateLnCrvPerpend(IUnknown* curve, const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created);

} // namespace plexor
