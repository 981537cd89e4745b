#pragma once

#include <QVDLine2D.h>
#include <ZUKISktInternConstraintQuery.h>
#include <ZUKMathVector.h>
#include <ZUKSktSketchingElementBase.h>

#include <optional>

/// The shape that stands for a point, a line or a circle of the sketch while it is dragged.
///
/// Access 1 is the point at the pointer. Access 2 is the dragged line moved parallel to itself, or the one line that
/// ends at the dragged point. Access 3 is the dragged circle.
class ZUK_EXPORT ZUKSktManipulate : public ZUKSktSketchingElementBase, public ZUKISktInternConstraintQuery
{
    ZUK_CLASS(ZUKSktManipulate, ZUKSktSketchingElementBase);

public:
    explicit ZUKSktManipulate(ZUKBaseUnknown* sketch);

    /// Forgets the previous element, even when it answers `E_FAIL` for a null one.
    HRESULT SetObjToManip(ZUKBaseUnknown* element);
    /// With a reference for the caller; `E_FAIL` when there is none.
    HRESULT GetObjToManip(ZUKBaseUnknown*& element);
    /// Where the drag began.
    HRESULT SetPickPos(const double pos[2]);
    /// A dragged circle then moves instead of growing, and every candidate is rigid.
    HRESULT SetFixRadius(int fixed);

    /// Adds elements that must not become constraint parents. `E_FAIL` for an empty list.
    HRESULT SetInvalidParentObjs(const ZUKListPtrZUKBaseUnknown& elements);
    /// Adds points on which the pointer is refused. `E_FAIL` for an empty list.
    HRESULT SetInvalidPointsPos(const ZUKListPtrZUKBaseUnknown& points);
    HRESULT RemoveAllInvalidElts();
    /// Of the dragged element and of the invalid parents.
    HRESULT ChangePickModeOfManipObjs(unsigned char pickable);

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    /// Refuses with `E_FAIL`.
    HRESULT IsAValidPos(const double pos[2]) override;
    /// `E_FAIL` while the dragged element lags too far behind the pointer.
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT IsValidParent(IUnknown* element) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;

    /// There is no internal candidate; this only learns, at each decoding, how far the element may lag.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

private:
    /// The other end of the bound line, when that has a point there.
    std::optional<plexor::Vec2> GetOrigLineFromManipPt() const;
    bool LagsBehind(plexor::Vec2 pointer, ZUKSktConstraintType type) const;
    HRESULT GetCstOnLine(ZUKSktConstraintType type, plexor::Vec2 pointer, IUnknown* parent, ZUKSktConstraint** out);
    HRESULT GetCstOnCircle(ZUKSktConstraintType type, plexor::Vec2 pointer, IUnknown* parent, ZUKSktConstraint** out);

    ZUKBaseUnknown_var _ObjToManip;
    ZUKHandle<QVDLine2D> _BoundLine; ///< the only curve that ends at a dragged point
    ZUKListValZUKBaseUnknown_var _InvalidParents;
    ZUKListValZUKBaseUnknown_var _InvalidPoints;
    bool _FixRadius = false;
    plexor::Vec2 _PickPos;
    plexor::Vec2 _CircleCentre;            ///< when the drag began
    double _Limit = 0;                     ///< how far the element may lag; 0 for any distance
    std::optional<plexor::Vec2> _GridStep; ///< the horizontal and vertical snap steps when the drag began
};
