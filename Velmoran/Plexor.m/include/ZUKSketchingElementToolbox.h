#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKSktConstraintType.h>

class ZUKISketchingElement;
class ZUKSktConstraint;

/// Builds the candidate constraints of the shapes. Where a candidate puts the pointer, and on which locus, depends
/// only on the kind of access and on the model element, so a shape's `GetPossibleCst` hands the work over to here.
class ZUK_EXPORT ZUKSketchingElementToolbox
{
public:
    /// `S_OK` when the kind suits the number of parents given, the shape being one of them; else a message in the
    /// abend log and `E_INVALIDARG`.
    static HRESULT CheckTypeAndParentCompliance(const ZUKSktConstraintType& kind, IUnknown* p1, IUnknown* p2,
                                                IUnknown* p3);

    // One builder for each kind of access. `p1` is the model element; `p2` is not used. `S_OK` gives a candidate
    // that belongs to the caller. `S_FALSE`: no position, another kind of access, a kind of candidate that the access
    // does not take, or degenerate geometry. A model element of the wrong kind gives the failure of its query.

    static HRESULT GetCstOnPtAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                    const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);
    /// The line turns about its origin.
    static HRESULT GetCstOnLineAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                      const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);
    /// The circle keeps its centre.
    static HRESULT GetCstOnCircleAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                        const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);
    /// Tangency to a line; the ellipse keeps its major axis.
    static HRESULT GetCstOnEllipseAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                         const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);
    /// Tangency to a line; the parabola keeps its focus.
    static HRESULT GetCstOnParabolaAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                          const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);
    /// Tangency to a line; the hyperbola keeps its centre and its focus.
    static HRESULT GetCstOnHyperbolaAccess(ZUKISketchingElement& element, int access, ZUKSktConstraintType kind,
                                           const double pos[2], IUnknown* p1, IUnknown* p2, ZUKSktConstraint** out);

    /// Turns the line (centre, refDir) counter-clockwise up to `maxAngle`, at most pi, in equal steps, and answers
    /// the first angle at which it passes within `tolerance` of the cursor; `projected` (optional) then gets the
    /// cursor's foot. 0 when there is none.
    static double SnapOnRotatedLine(const double centre[2], const double refDir[2], const double cursor[2],
                                    double tolerance, double* projected, unsigned int steps, double maxAngle);
};
