#pragma once

#include <ZUKSktRadialType.h>
#include <detail/DeferredCurveShape.h>

namespace plexor
{
struct Circle2;
struct Line2;
} // namespace plexor

/// A circle or an arc being drawn through its start (grip point 1), a point between (2) and its end (3), the last two
/// in either order; or an arc that leaves a given start along a given tangent, of which only the end is placed. Its
/// parameter is the radius.
class ZUK_EXPORT ZUKSktAssistant3PtsCircle : public plexor::DeferredCurveShape
{
    ZUK_CLASS(ZUKSktAssistant3PtsCircle, ZUKSktSketchingElementBase);

public:
    enum Access
    {
        StartAccess = 1,
        CircleAccess = 2, ///< through the placed points and the pointer
        MiddleAccess = 3,
        EndAccess = 4
    };

    explicit ZUKSktAssistant3PtsCircle(bool arcMode = false, ZUKSktRadialType radialType = ZUKSktRadialType::Radius);
    /// A tangent arc. Both vectors are required; the tangent is a unit vector.
    ZUKSktAssistant3PtsCircle(const double start[2], const double tangent[2], ZUKSktRadialType radialType);

    /// Presets grip point 1; null forgets it.
    void SetStartPoint(IUnknown* point);
    void SetStartPoint(const double pos[2]);
    /// Makes the shape a tangent arc. `pos` becomes the start when there is none, or when the start's model point lies
    /// elsewhere.
    void SetStartTangency(const double pos[2], const double tangent[2]);
    void SetRadialType(ZUKSktRadialType type);

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT GetParams(ZUKIEnumSktParameter** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;

    HRESULT ActivateGripPoint(int gp) override;
    HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override;
    /// S_FALSE for points that give no circle.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;

    /// Refuses room for one grip point of three with E_INVALIDARG.
    HRESULT GetGripPoints(int max, int* ids, int* count) override;
    HRESULT GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state) override;
    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;

    /// A tangent arc that sweeps a multiple of 45 degrees. It makes no sketch constraint: S_FALSE.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

private:
    static constexpr int RadiusParam = 1;

    int CountGripPoints() const override { return _StartTangent ? 1 : 3; }
    void InitParams() final;
    std::optional<int> CurveAccess() const override;

    bool IsArc() const { return _ArcMode || _StartTangent; }
    /// Whether the pointer is all that the circle still lacks.
    bool CanFormCircle() const { return _Start.pos && (_StartTangent || _Middle.pos || _End.pos); }
    /// Whether the grip point is the one that completes the circle.
    bool IsLastGripPoint(int gp) const;
    /// The placed point, besides the start, through which the circle passes.
    const std::optional<plexor::Vec2>& OtherPoint() const;
    /// Where the centre lies, whatever the pointer does.
    std::optional<plexor::Line2> CentreLocus() const;
    bool Refuses(plexor::Vec2 pos) const;
    bool IsBeyondTypedRadius(plexor::Vec2 pos) const;
    /// The circle of a typed radius through the placed points, on the side of the position, when the position meets it.
    std::optional<plexor::Circle2> TypedCircleMet(plexor::Vec2 pos) const;
    /// The circle through the placed points and the position, whatever the radius.
    HRESULT CircleThrough(plexor::Vec2 pos, plexor::Circle2& circle) const;
    /// Whether the arc runs counter-clockwise from the start; the pointer stands in for a grip point that is not
    /// placed.
    bool IsDirectCircle(plexor::Vec2 pointer) const;

    HRESULT GetSweepCst(const double pos[2], IUnknown* parent, ZUKSktConstraint** out);
    HRESULT SolveCircle(ZUKSktConstraintType type, const double pos[2], IUnknown* parent, plexor::Circle2& circle);
    HRESULT SolveConcentric(const plexor::Circle2& other, plexor::Circle2& circle) const;
    HRESULT SolveTangent(const plexor::Line2& line, const double pos[2], plexor::Circle2& circle) const;
    HRESULT SolveTangent(const plexor::Circle2& other, const double pos[2], plexor::Circle2& circle) const;

    HRESULT CreateModelCurve(ZUKListValZUKBaseUnknown_var* created);
    HRESULT BindGripPoints(ZUKListValZUKBaseUnknown_var* created);

    plexor::GripPoint& _Start = Grip(1);
    plexor::GripPoint& _Middle = Grip(2);
    plexor::GripPoint& _End = Grip(3);
    const bool _ArcMode;
    ZUKSktRadialType _RadialType;
    std::optional<plexor::Vec2> _StartTangent;
    std::optional<plexor::Vec2> _PointerPos; ///< at the last update
    bool _LacksTangentData = false;          ///< made as a tangent arc, but without a start or a tangent
    bool _Direct = true;                     ///< whether the model arc starts at grip point 1
};
