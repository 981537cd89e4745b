#pragma once

#include <detail/OpenConicShape.h>

/// An arc of a hyperbola being drawn from its focus (grip point 1), its centre (2), its apex (3) and its two ends
/// (4, 5). Its parameters are "Excentricity", 1.2 until the apex is placed or a value typed, and "Relimitation".
class ZUK_EXPORT ZUKSktAssistantHyperbolaFocus : public plexor::OpenConicShape
{
    ZUK_CLASS(ZUKSktAssistantHyperbolaFocus, ZUKSktSketchingElementBase);

public:
    ZUKSktAssistantHyperbolaFocus();

    /// The hyperbola as it stands in the sketch; S_FALSE while there is none.
    HRESULT GetAssistantHyperbolaData(double focus[2], double centre[2], double* excentricity) const;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    /// The apex is the pointer's foot on the axis; S_FALSE unless that lies between the centre and the focus.
    HRESULT GetHyperbolaData(int access, const double pos[2], double centre[2], double* angle, double* a,
                             double* b) override;
    HRESULT IsAValidPos(const double pos[2]) override;
    HRESULT UpdateParamPos(const double pos[2]) override;

    /// Fixing the apex fixes the excentricity too.
    HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) override;
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT GetCurrentGP(int* gp) override;
    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;

private:
    void InitParams() final;
    void PrepareGripPoint(int gp) override;
    HRESULT CreateCurve(const double pos[2]) override;
    HRESULT ChangeCurve(plexor::Vec2 pos, ZUKListValZUKBaseUnknown_var* modified) override;
    HRESULT BuildTangency(const plexor::CandidateRequest& request) override;

    /// The parameter's value, else that of the curve.
    double ReadExcentricity() const;
    /// None for an apex on the centre, or while the focus or the centre is missing.
    std::optional<double> ComputeExcentricity(plexor::Vec2 apex) const;
    /// Changes nothing for an excentricity of 1 or less.
    void UpdateHyperbola(plexor::Vec2 centre, double excentricity);

    plexor::GripPoint& _Center = Grip(2);
    double _Excentricity = 1.2; ///< of the curve; always above 1
};
