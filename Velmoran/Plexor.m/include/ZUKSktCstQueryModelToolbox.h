#pragma once

#include <ZUKList.h>

class ZUKSktConstraint;

/// Creates in the sketch the constraint that an accepted candidate stands for, between an element of the sketch and
/// the object behind the candidate's access. Whatever is made is appended to `created`, which may be null.
///
/// A kind of candidate that makes no constraint answers `S_FALSE` on a point, a line or a circle, and `E_FAIL` on an
/// ellipse or a curve. A constraint that the settings forbid answers `E_FAIL`.
class ZUK_EXPORT ZUKSktCstQueryModelToolbox
{
public:
    static HRESULT CreateConstraintOnPoint(ZUKBaseUnknown* point, const ZUKSktConstraint& cst,
                                           ZUKListValZUKBaseUnknown_var* created);
    static HRESULT CreateConstraintOnLine(ZUKBaseUnknown* line, const ZUKSktConstraint& cst,
                                          ZUKListValZUKBaseUnknown_var* created);
    /// A perpendicular line is put on the centre point; `S_FALSE` when the settings give circles none.
    static HRESULT CreateConstraintOnCircle(ZUKBaseUnknown* circle, const ZUKSktConstraint& cst,
                                            ZUKListValZUKBaseUnknown_var* created);
    static HRESULT CreateConstraintOnEllipse(ZUKBaseUnknown* ellipse, const ZUKSktConstraint& cst,
                                             ZUKListValZUKBaseUnknown_var* created);
    static HRESULT CreateConstraintOnCurve(ZUKBaseUnknown* curve, const ZUKSktConstraint& cst,
                                           ZUKListValZUKBaseUnknown_var* created);
    /// As on a line, but a point with a typed coordinate is moved there and gets its distance to the axis as a
    /// dimension; `S_FALSE` when dimensions are off.
    static HRESULT CreateConstraintOnAxisDir(ZUKBaseUnknown* axis, const ZUKSktConstraint& cst,
                                             ZUKListValZUKBaseUnknown_var* created);
};
