#pragma once

#include <ZUKList.h>
#include <ZUKSktConstraintType.h>

class ZUKIEnumSktParameter;
class ZUKSktConstraint;

/// The shape being drawn, as the candidate search sees it.
///
/// A shape consists of accesses: small positive numbers, the shape's own, that each name a point, a line or a curve on
/// which a candidate constraint may act. The data operations give the geometry of an access for the pointer at `pos`.
/// Each answers E_FAIL for an access of another kind, which is how callers learn what an access is, and S_FALSE for one
/// of its own kind in a degenerate state. `pos` and every output of a data operation may be null.
class ZUK_EXPORT ZUKISketchingElement : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchingElement, ZUKBaseUnknown);

public:
    /// The accesses of the current grip point, in the order in which to try them. The list is only lent. S_FALSE when
    /// it is empty.
    virtual HRESULT GetGeomAccesses(const ZUKRawCollint*& accesses) = 0;

    virtual HRESULT GetPointData(int access, const double pos[2], double point[2]) = 0;
    /// `dir` is a unit vector.
    virtual HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) = 0;
    virtual HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) = 0;
    /// `angle` is that of the major axis.
    virtual HRESULT GetEllipseData(int access, const double pos[2], double centre[2], double* angle, double* minor,
                                   double* major) = 0;
    virtual HRESULT GetParabolaData(int access, const double pos[2], double apex[2], double focus[2]) = 0;
    virtual HRESULT GetHyperbolaData(int access, const double pos[2], double centre[2], double* angle, double* a,
                                     double* b) = 0;
    /// The end points and limit parameters of a bounded access. S_FALSE for an unbounded one.
    virtual HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                                unsigned short* flags) = 0;

    /// S_OK when the current grip point may be placed at `pos`; any other answer refuses it.
    virtual HRESULT IsAValidPos(const double pos[2]) = 0;

    /// A new candidate, owned by the caller, between the access and the model element `parent1`. S_FALSE when the shape
    /// offers none there; E_INVALIDARG when the type does not go with the parents.
    virtual HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                                   IUnknown* parent2, ZUKSktConstraint** out) = 0;

    /// S_OK when the shape may be constrained to the model element; S_FALSE for one that belongs to the shape.
    virtual HRESULT IsValidParent(IUnknown* element) = 0;

    /// The model object behind an access: S_OK when it existed, S_FALSE when this call made it, E_FAIL when there is
    /// none.
    virtual HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) = 0;

    /// A new enumerator over all value parameters; it must not outlive the shape. S_FALSE for a shape without any.
    virtual HRESULT GetParams(ZUKIEnumSktParameter** out) = 0;
    /// The parameters of the current grip point take their value from `pos`, unless they were typed.
    virtual HRESULT UpdateParamPos(const double pos[2]) = 0;
    /// Drops the parameters. They hold the shape as their listener, so neither dies before this call.
    virtual HRESULT UnrefParams() = 0;
    /// An enumerator over the parameters that define the access. S_FALSE when there are none.
    virtual HRESULT GetAccessParams(int access, ZUKIEnumSktParameter** out) = 0;

    /// The element that the command linked to the shape. E_FAIL when there is none.
    virtual HRESULT GetLinkElement(const IID& iid, IUnknown** out) = 0;
};
