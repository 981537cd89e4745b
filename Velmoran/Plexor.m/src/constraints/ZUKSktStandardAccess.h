#pragma once

#include "geometry/Planar.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDEllipse2D.h>
#include <QVDLine2D.h>
#include <QVDPoint2D.h>
#include <ZUKI2DHyperbola.h>
#include <ZUKI2DParabola.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktInternConstraintQuery.h>
#include <ZUKSktGeometryAccess.h>

/// The access that every shape uses. It answers all its interfaces whatever it stands for; the operations that do not
/// suit it fail. Only lines and circles have parameters as curves.
class ZUKSktStandardAccess : public ZUKSktGeometryAccess,
                             public QVDPoint2D,
                             public QVDLine2D,
                             public QVDCircle2D,
                             public QVDEllipse2D,
                             public QVDCurve2D,
                             public ZUKI2DParabola,
                             public ZUKI2DHyperbola,
                             public ZUKISktInternConstraintQuery
{
    ZUK_CLASS(ZUKSktStandardAccess, ZUKSktGeometryAccess);

public:
    ZUKSktStandardAccess(ZUKISketchingElement* element, int access);

    HRESULT GetModelAccess(const GUID& iid, IUnknown** out) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT SetPosition(const double pos[2]) override;
    HRESULT GetAccessParams(ZUKIEnumSktParameter** out) override;

    HRESULT GetCoord(double point[2]) override;
    HRESULT GetLineData(double origin[2], double direction[2]) override;
    HRESULT GetCircleData(double centre[2], double* radius) override;
    HRESULT GetEllipseData(double centre[2], double majorAxis[2], double* ratio) override;
    HRESULT GetParabolaData(double apex[2], double axis[2], double* p) override;
    HRESULT SetParabolaData(const double[2], const double[2], double) override { return E_NOTIMPL; }
    HRESULT GetHyperbolaData(double centre[2], double axis[2], double* a, double* b) override;
    HRESULT SetHyperbolaData(const double[2], const double[2], double, double) override { return E_NOTIMPL; }

    HRESULT GetCurveType(GUID& type) override;
    HRESULT GetBoundingBox(double min[2], double max[2]) override;
    HRESULT GetEndPoints(double start[2], double end[2]) override;
    HRESULT GetParamRange(double* t0, double* t1) override;
    HRESULT GetParamsFromPoints(int count, const double* points, const double* hint, double* distances, double* params,
                                int* status) override;
    HRESULT GetPointsFromParams(int count, const double* params, double* points) override;
    HRESULT GetFirstDerivatives(int, const double*, double*) override { return E_NOTIMPL; }
    HRESULT GetDerivatives(int count, const double* params, double* first, double* second, double* third) override;
    HRESULT GetLength(double, double, double*) override { return E_NOTIMPL; }
    HRESULT GetPeriodicity(double data[2], int* flag) override;

    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

    /// Where the point of this access lies with the current grip point at `pos`, whatever the stored position: `pos`
    /// itself for the grip point, elsewhere for a point that it drives, such as a mirror end. None unless the access
    /// is a point there.
    std::optional<plexor::Vec2> PointAt(plexor::Vec2 pos) const;

private:
    friend int ZUKSktQVDGeomAccessPreCond(IUnknown* object, const IID& iid);
    friend int ZUKSktCstQueryGeomAccessPreCond(IUnknown* object, const IID& iid);

    /// Calls a data operation of the shape at the stored position. Any answer but `S_OK` becomes `E_FAIL`.
    template <class Operation, class... Outputs>
    HRESULT Read(Operation operation, Outputs... outputs) const;

    /// The frame of the operations on arrays: one of the two is called with the curve and each index below `count`.
    template <class OnLine, class OnCircle>
    HRESULT Evaluate(int count, bool hasArguments, OnLine onLine, OnCircle onCircle) const;

    /// Whether the shape gives the kind of geometry that the interface reads, for the pointer at `pos`.
    bool IsOfKind(const IID& kind, const double* pos) const;
    std::optional<plexor::Line2> AsLine() const;
    std::optional<plexor::Circle2> AsCircle() const;
    const double* Position() const { return plexor::DataOrNull(_Position); }

    const ZUKHandle<ZUKISketchingElement> _Element;
    const int _Access;
    std::optional<plexor::Vec2> _Position;
};
