#pragma once

#include <ZUKSktRadialType.h>
#include <detail/DeferredCurveShape.h>

/// A circle or an arc being drawn from its centre (grip point 1), a point on it that is also the arc's start (2), and
/// the arc's end (3). Its parameters are the radius or diameter and, for an arc, "StartAngle" and "SectorAngle".
class ZUK_EXPORT ZUKSktAssistantCircle : public plexor::DeferredCurveShape, public plexor::TypedValueListener
{
    ZUK_CLASS(ZUKSktAssistantCircle, ZUKSktSketchingElementBase);

public:
    enum Access
    {
        CenterAccess = 1,
        StartAccess = 2,
        EndAccess = 3,
        TypedCircleAccess = 4, ///< the circle of the typed radius, around the pointer
        CircleAccess = 5       ///< the circle around the centre, through the pointer
    };

    /// The circle listens to its radius from the start, so it lives until `UnrefParams`.
    explicit ZUKSktAssistantCircle(bool arcMode = false, ZUKSktRadialType radialType = ZUKSktRadialType::Radius);

    /// The least distance of the other grip points from the centre; twice that for a circle given by its diameter.
    /// E_INVALIDARG unless it lies above the library's minimum radius and within the model size.
    HRESULT SetMinRadius(double radius);
    /// The widest sector of an arc, modulo a full turn. Less than half a turn is E_NOTIMPL.
    HRESULT SetMaxAngle(double angle);
    void SetRadialType(ZUKSktRadialType type);
    /// S_OK for an arc that runs counter-clockwise from its start, S_FALSE for a clockwise one, E_FAIL for a full
    /// circle.
    HRESULT IsDirect() const;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetCircleData(int access, const double pos[2], double centre[2], double* radius) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    HRESULT IsValidParent(IUnknown* element) override;
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;
    HRESULT UpdateParamPos(const double pos[2]) override;
    HRESULT UnrefParams() override;
    HRESULT GetAccessParams(int access, ZUKIEnumSktParameter** out) override;

    HRESULT ActivateGripPoint(int gp) override;
    /// Turns the arc to the other side when its end crosses the start.
    HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override;
    /// S_FALSE for a degenerate circle.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;

    /// The arc's end at a multiple of 45 degrees from its start. It makes no sketch constraint: E_NOTIMPL.
    HRESULT GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst) override;
    HRESULT CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT SetValue(ZUKISktParameter* param, const double* value, const ZUKISktParameter::Status* state) override;

private:
    /// Positions in the parameter list.
    enum Parameter
    {
        RadiusParam = 1,
        StartAngleParam = 2,
        SectorParam = 3
    };

    int CountGripPoints() const override { return _ArcMode ? 3 : 2; }
    bool OnlySlides(int gp) const override;
    void InitParams() final;
    const char* NullArgumentMessage() const override { return "Entry pointer is nul"; }
    std::optional<int> CurveAccess() const override;

    bool IsTooNearCenter(plexor::Vec2 pos) const;
    /// The radius of an arc whose start was clicked: the centre and the start fixed it, or the typed radius that held
    /// the start.
    std::optional<double> ArcRadius() const;
    /// The radius that was typed, while it holds.
    std::optional<double> TypedRadius() const;
    /// The radius of the circle around the centre for a point at the position. An arc's end only says how far the arc
    /// turns: a radius of its own would pull the start off what it is bound to. A typed radius holds a point that meets
    /// it.
    double RadiusAt(plexor::Vec2 pos) const;
    /// The direction of an arc's start that was typed instead of clicked.
    std::optional<plexor::Vec2> TypedStartDirection() const;
    HRESULT PrepareSector();
    void LockRadius(bool locked);
    void OfferAccesses();

    HRESULT GetCanonicEndCst(plexor::Vec2 pos, IUnknown* parent, ZUKSktConstraint** out);
    HRESULT GetCstOnTypedCircle(ZUKSktConstraintType type, plexor::Vec2 pos, IUnknown* parent, ZUKSktConstraint** out);

    HRESULT CreateModelCurve(ZUKListValZUKBaseUnknown_var* created);
    void BindGripPoints(ZUKListValZUKBaseUnknown_var* created);
    HRESULT GiveCenter(const double pos[2], const IID& iid, IUnknown** out);

    plexor::GripPoint& _Center = Grip(1);
    plexor::GripPoint& _Start = Grip(2);
    plexor::GripPoint& _End = Grip(3);
    const bool _ArcMode;
    ZUKSktRadialType _RadialType;
    bool _RadiusLocked = false;
    double _PrevAngle = 0; ///< from the start to the pointer, at the previous update
    std::optional<double> _MinRadius;
};
