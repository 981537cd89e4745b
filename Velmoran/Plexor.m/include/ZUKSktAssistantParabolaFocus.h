#pragma once

#include <detail/OpenConicShape.h>

/// An arc of a parabola being drawn from its focus (grip point 1), its apex (2) and its two ends (3, 4). Its one
/// parameter is "Relimitation".
class ZUK_EXPORT ZUKSktAssistantParabolaFocus : public plexor::OpenConicShape
{
    ZUK_CLASS(ZUKSktAssistantParabolaFocus, ZUKSktSketchingElementBase);

public:
    ZUKSktAssistantParabolaFocus();

    /// The parabola as it stands in the sketch; S_FALSE while there is none. `flag` is reserved.
    HRESULT GetAssistantParabolaData(double focus[2], double apex[2], unsigned char flag = 0) const;

    HRESULT GetPointData(int access, const double pos[2], double point[2]) override;
    HRESULT GetParabolaData(int access, const double pos[2], double apex[2], double focus[2]) override;
    HRESULT IsAValidPos(const double pos[2]) override;

private:
    HRESULT CreateCurve(const double pos[2]) override;
    HRESULT ChangeCurve(plexor::Vec2 pos, ZUKListValZUKBaseUnknown_var* modified) override;
    /// Asks only for a position, and leaves the rest to the builder that gets the request.
    HRESULT CheckRequest(const plexor::CandidateRequest& request) const override;
    HRESULT BuildTangency(const plexor::CandidateRequest& request) override;
};
