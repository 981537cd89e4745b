#pragma once

#include <ZUKMathVector.h>
#include <ZUKSktConstraintType.h>

/// A candidate constraint: a position for the grip point being placed, and the relation with the sketch that would
/// hold there. The tests (`Is...`) answer `S_OK` for yes.
class ZUK_EXPORT ZUKSktConstraint : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktConstraint, ZUKBaseUnknown);

public:
    virtual ZUKSktConstraintType GetType() const = 0;
    /// The degrees of freedom that it fixes: 2 for a point, 1 for a locus, 0 for a free position.
    virtual unsigned short GetDOF() const = 0;
    /// The constrained access of the shape, the model element and a third element, each null or with a reference.
    /// `S_FALSE`, and nothing written, for a candidate that has none.
    virtual HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const = 0;
    virtual const ZUKMathPoint2D& GetPosition() const = 0;
    /// `S_OK` and the model point that lies at the position, which the shape can share.
    virtual HRESULT GetCoincidentElement(IUnknown** out) const = 0;
    /// Creates the sketch constraints and appends them to the list, which may be null.
    virtual HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) = 0;

    /// Moves the position towards the nearest grid node without leaving the locus. `S_FALSE` when it cannot move or a
    /// step is unusable; polar grids are not supported.
    virtual HRESULT SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                               double stepU, double stepV, int polar) = 0;
    /// The same towards the nearest listed point.
    virtual HRESULT SnapOnPoints(const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                                 const ZUKListValZUKMathPoint2D& points) = 0;

    virtual HRESULT IsParallelType() const = 0;
    virtual HRESULT IsSameAs(const ZUKSktConstraint& other) const = 0;

    /// A locked candidate outlives the pointer move that found it.
    virtual HRESULT IsLocked() const = 0;
    virtual HRESULT Lock() = 0;
    virtual HRESULT Unlock() = 0;

    /// Follows the pointer as far as the locus allows.
    virtual HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) = 0;

    /// A rigid candidate is moved neither by snapping nor by combination.
    virtual HRESULT IsRigid() const = 0;
    virtual HRESULT SetRigid() = 0;
    virtual HRESULT SetNotRigid() = 0;

    /// An inactive candidate places the point but is not to be created in the sketch.
    virtual HRESULT IsActive() const = 0;
    virtual HRESULT Activate() = 0;
    virtual HRESULT Unactivate() = 0;
};
