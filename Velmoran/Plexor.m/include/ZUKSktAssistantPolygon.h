#pragma once

#include <ZUKI2DCurve.h>
#include <ZUKISktComplexParamGeometry.h>
#include <ZUKISktInternConstraintQuery.h>
#include <detail/AssembledShape.h>

/// A regular polygon being drawn from its centre (grip point 1), a vertex or the middle of a side (2), and a point
/// whose angle from that one gives the number of sides (3). Its parameters are "Radius", "Angle" and "NbSides".
class ZUK_EXPORT ZUKSktAssistantPolygon : public plexor::AssembledShape,
                                          public plexor::TypedValueListener,
                                          public ZUKISktComplexParamGeometry,
                                          public ZUKISktInternConstraintQuery
{
    ZUK_CLASS(ZUKSktAssistantPolygon, ZUKSktSketchingElementBase);

public:
    enum Access
    {
        CenterAccess = 1,
        RadiusPointAccess = 2,
        SidesPointAccess = 3,
        TypedCircleAccess = 4, ///< the circle of the typed radius, around the pointer
        CircleAccess = 5,      ///< the circle around the centre, through the pointer
        TypedLineAccess = 6,   ///< the radius at the typed angle; it has no geometry
        RadiusLineAccess = 7   ///< the line from the centre to the pointer
    };

    /// What the second click places.
    enum Method
    {
        ByVertex = 0,
        BySideMiddle = 1
    };

    static constexpr int MinNbSides = 3;
    static constexpr int MaxNbSides = 24;
    /// The number of sides until the third grip point chooses one. Less than three stands for six.
    static int _DefaultNbSides;

    /// The polygon listens to its parameters from the start, so it lives until `UnrefParams`.
    ZUKSktAssistantPolygon();

    /// Call it before the first grip point.
    void SetMethodOfPolygonCreation(int method) { _SideMiddleMode = method == BySideMiddle; }
    bool IsRadiusFixed() const { return _RadiusFixed; }
    int GetPolygonSides() const { return _NbSides; }
    /// Of the radius point around the centre, in [-pi, pi].
    double GetInitialPolygonAngle() const { return _InitialAngle; }

    /// The polygon of the last `Update`; its vertices are x1, y1, x2, y2 and so on, counter-clockwise. While grip point
    /// 1 is current only the centre is written, and that only once it is known.
    HRESULT GetPolygonData(double centre[2], double& radius, double& apothem, int& nbSides, ZUKRawColldouble& vertices,
                           int& sideMiddle, int& currentGP) const;
    /// The centre, and the radius point or the pointer that places it; each is written only once it is known. E_FAIL
    /// before grip point 2.
    HRESULT GetPolygonCircleData(double centre[2], double point[2]) const;
    /// The model points of grip points 1 and 2, made when missing. E_FAIL also when both existed: test the handles.
    HRESULT GetCircleGPModelAccess(ZUKI2DPoint_var& centre, ZUKI2DPoint_var& radiusPoint);

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;

    /// Computes the vertices. From grip point 2 on it answers E_FAIL, which tells the command that nothing was created.
    HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override;
    /// Creates only the construction line from the centre to the radius point.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT Reset() override;

    HRESULT GetGripPoints(int max, int* ids, int* count) override;
    HRESULT GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state) override;
    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;

    /// A horizontal or vertical radius.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

    /// Fixes the number of sides, the whole part of `value`, until `Reset`. A value out of range shows a warning, also
    /// one whose whole part would be in range.
    HRESULT GetPosFromParamValue(ZUKISktParameter* param, double value, double pos[2]) override;
    HRESULT UpdatePosForParam(ZUKISktParameter*, const double[2], double[2]) override { return S_OK; }

    HRESULT SetValue(ZUKISktParameter* param, const double* value, const ZUKISktParameter::Status* state) override;

private:
    /// Positions in the parameter list.
    enum Parameter
    {
        RadiusParam = 1,
        AngleParam = 2,
        NbSidesParam = 3
    };

    bool OnlySlides(int /*gp*/) const override { return _CurrentGP == 3 && _NbSidesFixed; }
    void InitParams() final;
    void PrepareGripPoint() override;
    void OfferAccesses();
    void ComputePolygonVertices(plexor::Vec2 pos);
    /// Gives the number of sides to its parameter, whose state stays.
    HRESULT ShowNbSides();

    plexor::GripPoint& _Center = Grip(1);
    plexor::GripPoint& _RadiusPoint = Grip(2);
    std::optional<plexor::Vec2> _CursorPoint; ///< the position from which the vertices were computed
    ZUKI2DCurve_var _RadiusLine;              ///< null until the commit
    int _NbSides = 0;
    double _Radius = 0;
    double _Apothem = 0;
    double _InitialAngle = 0;
    ZUKRawColldouble _Vertices;
    bool _SideMiddleMode = false;
    bool _RadiusFixed = false;
    bool _AngleFixed = false;
    bool _NbSidesFixed = false;
};
