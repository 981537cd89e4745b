#pragma once

#include <QVDLine2D.h>
#include <ZUKISktGripPointModifier.h>
#include <ZUKISktSmartGeomGPModifier.h>
#include <detail/AssembledShape.h>

/// A conic arc being drawn from its two ends and three more conditions: passing points, end tangents, or with both
/// tangents the parameter "Excentricity". The command chooses the grip points and their order.
class ZUK_EXPORT ZUKSktAssistantConic : public plexor::AssembledShape,
                                        public ZUKISktGripPointModifier,
                                        public ZUKISktSmartGeomGPModifier
{
    ZUK_CLASS(ZUKSktAssistantConic, ZUKSktSketchingElementBase);

public:
    enum GripPointNumber
    {
        StartGP = 1,
        EndGP = 2,
        P3GP = 3,
        P4GP = 4,
        P5GP = 5,
        StartTangentGP = 6,
        EndTangentGP = 7,
        CornerGP = 8,      ///< where the two tangents cross
        ExcentricityGP = 9 ///< a passing point that sets the parameter
    };

    /// Grip points 1 to 5 and 9 have the point access of their own number.
    enum Access
    {
        CornerAccess = 6,
        StartTangentAccess = 7,
        EndTangentAccess = 8
    };

    /// What the sketch's factory makes a conic from. The tangents are vectors.
    struct Conditions
    {
        std::optional<double> excentricity;
        std::optional<plexor::Vec2> start, end, p3, p4, p5, startTangent, endTangent;
    };

    /// What the preview draws beside the curve.
    struct Construction
    {
        std::optional<plexor::Vec2> start, end, p3, p4, startTangentPoint, endTangentPoint, corner;
        bool hasStartTangent = false;
        bool hasEndTangent = false;
        int currentGP = 0;
    };

    ZUKSktAssistantConic();

    /// The conditions that the fixed grip points give.
    HRESULT GetConicData(Conditions& conditions) const;
    /// `count` points (twice as many doubles) of the arc, its conditions completed with provisional ones that follow
    /// the pointer. E_FAIL where there is no such arc.
    HRESULT GetPossibleConicData(const double pos[2], int count, double* points) const;
    Construction GetAssistantConicPoints() const;
    /// The model points of the two ends; an end that has none gets one. E_FAIL when neither end is fixed.
    HRESULT GetEndPointsModelAccess(int access, const IID& iid, IUnknown** start, IUnknown** end);

    /// The point of the current grip point, whatever the access. S_OK only where an arc would exist.
    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    /// E_FAIL: candidates on a conic snap, but make no sketch constraint.
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;

    /// E_FAIL: the model-access extension creates the arc.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT Reset() override;

    /// With room for all nine, it counts only the five that are points of the arc.
    HRESULT GetGripPoints(int max, int* ids, int* count) override;
    /// E_INVALIDARG beyond those five.
    HRESULT GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state) override;
    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;

    HRESULT GetGPModifiers(int gp, int* modifiers) override;
    HRESULT GetRootData(int gp, double root[2], QVDLine2D** line) override;
    HRESULT SetDirectionRef(QVDLine2D* line) override;

private:
    static constexpr int ExcentricityParam = 1;

    static bool IsTangentGP(int gp) { return gp == StartTangentGP || gp == EndTangentGP; }

    bool OnlySlides(int gp) const override { return gp > P5GP && gp != CornerGP; }
    void InitParams() final;
    void PrepareGripPoint() override;
    void UpdateParamMode();

    /// Where the tangents cross: as clicked, else from the two tangent points. None for parallel tangents.
    std::optional<plexor::Vec2> Corner() const;
    /// The end from which a tangent access starts; none while that access is not being placed.
    std::optional<plexor::Vec2> TangentRoot(int access) const;
    /// The tests on the pointer that need no trial conic.
    bool Admits(plexor::Vec2 pos) const;

    plexor::GripPoint& _Start = Grip(StartGP);
    plexor::GripPoint& _End = Grip(EndGP);
    ZUKHandle<QVDLine2D> _DirectionRef;
};
