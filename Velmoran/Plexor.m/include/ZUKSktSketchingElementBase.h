#pragma once

#include <ZUKISketchingElement.h>
#include <ZUKISktCstStaticQuery.h>

/// The base of every shape being drawn or dragged. It stands for a shape with no geometry and no parameters that
/// accepts any position and any parent; a real shape overrides what it has, and registers the interfaces that it wants
/// to answer.
class ZUK_EXPORT ZUKSktSketchingElementBase : public ZUKISketchingElement, public ZUKISktCstStaticQuery
{
    ZUK_CLASS(ZUKSktSketchingElementBase, ZUKBaseUnknown);

public:
    HRESULT GetGeomAccesses(const ZUKRawCollint*& accesses) override;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) override;
    HRESULT GetEllipseData(int access, const double pos[2], double centre[2], double* angle, double* minor,
                           double* major) override;
    HRESULT GetParabolaData(int access, const double pos[2], double apex[2], double focus[2]) override;
    HRESULT GetHyperbolaData(int access, const double pos[2], double centre[2], double* angle, double* a,
                             double* b) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;

    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT IsValidParent(IUnknown* element) override;

    HRESULT GetParams(ZUKIEnumSktParameter** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;
    HRESULT UnrefParams() override;
    HRESULT GetAccessParams(int access, ZUKIEnumSktParameter** out) override;

    HRESULT GetLinkElement(const IID& iid, IUnknown** out) override;

    /// Every access that is offered now.
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;
    HRESULT GetInternalTypes(ZUKListPtrZUKSktCstType& types) const override;

protected:
    explicit ZUKSktSketchingElementBase(ZUKBaseUnknown* owner = nullptr) : _Owner(owner) {}

    ZUKBaseUnknown_var _Owner;
    ZUKRawCollint _Accesses; ///< offered now, in the order in which to try them
};
