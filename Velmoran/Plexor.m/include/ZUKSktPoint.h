#pragma once

#include <ZUKI2DPoint.h>
#include <ZUKSktSketchingElementBase.h>

/// The simplest shape: a single point at the pointer, which is access 1.
class ZUK_EXPORT ZUKSktPoint : public ZUKSktSketchingElementBase
{
    ZUK_CLASS(ZUKSktPoint, ZUKSktSketchingElementBase);

public:
    ZUKSktPoint();

    /// The sketch point that the shape stands for, and is never constrained to. May be null.
    HRESULT SetModelEntity(ZUKI2DPoint* point);

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT IsValidParent(IUnknown* element) override;
    /// While there is no model entity, every call makes another point in the active sketch.
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;

private:
    ZUKI2DPoint_var _ModelEntity;
};
