#pragma once

#include <ZUKI2DCurve.h>
#include <detail/GripPointShape.h>

#include <initializer_list>

namespace plexor
{

struct CandidateRequest;

/// The base of the shapes whose curve stands in the sketch while it is drawn. Grip point 1 is a point of the curve's
/// axis and grip point 2 gives that axis: the first `Update` in between creates the curve, and later ones change it.
class ZUK_EXPORT LiveCurveShape : public GripPointShape
{
public:
    enum Access
    {
        PointAccess = 1, ///< the current grip point
        AxisAccess = 2,  ///< the segment from grip point 1 to the pointer, while grip point 2 is current
        CurveAccess = 3  ///< the curve that the pointer gives, while it places the last point of its form
    };

    /// S_FALSE for the grip point that is current already.
    HRESULT ActivateGripPoint(int gp) override;
    /// The curve is listed in `created` once, and from then on in `modified`.
    HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override;
    /// Fixing by position keeps the model point that the grip point has.
    HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) override;
    /// Leaves no grip point current. The curve stays in the sketch.
    HRESULT Reset() override;

    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                        unsigned short* flags) override;
    /// The axis takes its direction from lines and points; the curve takes only tangency.
    HRESULT GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                           IUnknown* parent2, ZUKSktConstraint** out) override;
    /// The curve stands behind the axis too.
    HRESULT GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out) override;

protected:
    /// `formingGP` is the grip point that completes the curve's form.
    LiveCurveShape(int gripPoints, int formingGP);

    /// Gives the parameters that the grip point drives their data.
    virtual void PrepareGripPoint(int gp) = 0;
    /// Sets `_Curve`, unless the data are degenerate.
    virtual HRESULT CreateCurve(const double pos[2]) = 0;
    /// Lists in `modified` what it moves beside the curve.
    virtual HRESULT ChangeCurve(Vec2 pos, ZUKListValZUKBaseUnknown_var* modified) = 0;
    /// S_OK when the request may go on to `BuildCandidate`: its kind suits its parent, and the axis has one.
    virtual HRESULT CheckRequest(const CandidateRequest& request) const;
    virtual HRESULT BuildCandidate(const CandidateRequest& request);
    virtual HRESULT BuildTangency(const CandidateRequest& request) = 0;
    /// The model point of the current grip point.
    virtual HRESULT GivePoint(const double pos[2], const IID& iid, IUnknown** out);
    /// Whether a model point holds the curve, which then takes no constraint from its axis or from a tangency.
    virtual bool IsHeldByPoint() const = 0;

    /// Whether the access is that one, its grip point is current, and those before are fixed.
    bool IsAxis(int access) const;
    bool IsCurve(int access) const;
    /// Constrains the model points that these grip points have onto the curve. E_FAIL when there is no curve or
    /// geometric constraints are off.
    HRESULT HoldGripPoints(std::initializer_list<int> gripPoints);

    const int _FormingGP;
    ZUKI2DCurve_var _Curve;
};

} // namespace plexor
