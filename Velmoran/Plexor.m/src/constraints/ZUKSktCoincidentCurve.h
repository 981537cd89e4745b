#pragma once

#include "constraints/ZUKSktBaseDirectionConstraint.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDLine2D.h>

/// Keeps the point on its parent, whose whole support is the locus: as a line or a circle if it is one, else as a
/// curve.
class ZUKSktCoincidentCurve : public ZUKSktBaseDirectionConstraint
{
    ZUK_CLASS(ZUKSktCoincidentCurve, ZUKSktBaseDirectionConstraint);

public:
    ZUKSktCoincidentCurve(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                          const ZUKMathPoint2D& position);

    ZUKSktConstraintType GetType() const override { return _Relation.kind; }
    HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const override;
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;

    HRESULT GetLineData(double point[2], double vector[2]) const override;
    HRESULT GetCircleData(double centre[2], double* radius) const override;
    HRESULT GetLimits(double[2]) const override { return E_NOTIMPL; }
    HRESULT GetGeometry(const IID& iid, IUnknown** out) const override;

private:
    bool HasLocus() const { return _Line || _Circle || _Curve; }

    plexor::Relation _Relation;
    // At most one is set.
    ZUKHandle<QVDLine2D> _Line;
    ZUKHandle<QVDCircle2D> _Circle;
    ZUKHandle<QVDCurve2D> _Curve;
};
