#pragma once

#include <detail/LiveCurveShape.h>

/// An ellipse being drawn from its centre (grip point 1), the end of its major axis (2) and a point on it (3). Its
/// parameters are "MajorRadius", "MinorRadius" and "Angle". Until it is placed or typed the minor radius is half the
/// major one; it may then come out as the longer of the two.
class ZUK_EXPORT ZUKSktAssistantEllipseCtrRds : public plexor::LiveCurveShape
{
    ZUK_CLASS(ZUKSktAssistantEllipseCtrRds, ZUKSktSketchingElementBase);

public:
    /// Never offered, but answered once the minor radius is known.
    enum FocusAccess
    {
        FirstFocusAccess = 4, ///< on the side of the major axis's end
        SecondFocusAccess = 5
    };

    ZUKSktAssistantEllipseCtrRds();

    /// The ellipse as it stands in the sketch; any output may be null. S_FALSE while the minor radius is only
    /// provisional, E_FAIL when there is no ellipse large enough to show.
    HRESULT GetAssistantEllipseData(double centre[2], double majorEnd[2], double minorEnd[2], double focus1[2],
                                    double focus2[2], int* minorLonger) const;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetEllipseData(int access, const double pos[2], double centre[2], double* angle, double* minor,
                           double* major) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT IsValidParent(IUnknown* element) override;
    HRESULT UpdateParamPos(const double pos[2]) override;

    /// The ellipse is there already: this only holds the model points of grip points 2 and 3 on it.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT GetCurrentGP(int* gp) override;
    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;
    HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const override;

private:
    /// Positions in the parameter list.
    enum Parameter
    {
        MajorRadiusParam = 1,
        MinorRadiusParam = 2,
        AngleParam = 3
    };
    struct Form;

    bool OnlySlides(int /*gp*/) const override { return _CurrentGP == 3; }
    void InitParams() final;
    const char* NullArgumentMessage() const override { return "Entry pointer is nul"; }
    void PrepareGripPoint(int gp) override;
    HRESULT CreateCurve(const double pos[2]) override;
    HRESULT ChangeCurve(plexor::Vec2 pos, ZUKListValZUKBaseUnknown_var* modified) override;
    HRESULT BuildCandidate(const plexor::CandidateRequest& request) override;
    HRESULT BuildTangency(const plexor::CandidateRequest& request) override;
    bool IsHeldByPoint() const override { return static_cast<bool>(_MajorPoint.point); }

    /// That of the ellipse with the fixed major axis through `pos`; none when there is no such ellipse.
    std::optional<double> ComputeMinorRadius(plexor::Vec2 pos) const;
    bool KnowsMinorRadius() const;
    std::optional<Form> ReadForm() const;

    /// The first focus for the pointer at `pos`.
    std::optional<plexor::Vec2> GetFocusEllipse(plexor::Vec2 pos) const;
    HRESULT BuildFocusCandidate(const plexor::CandidateRequest& request);

    plexor::GripPoint& _Center = Grip(1);
    plexor::GripPoint& _MajorPoint = Grip(2);
};

/// An ellipse of the sketch.
struct ZUKSktAssistantEllipseCtrRds::Form
{
    plexor::Vec2 centre;
    plexor::Vec2 axis; ///< as long as the major radius
    double ratio = 0;  ///< minor over major
};
