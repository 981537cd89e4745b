#pragma once

#include <detail/GripPointShape.h>

namespace plexor
{

/// The base of the shapes that only collect data while they are drawn: their model-access extension assembles them in
/// the sketch at the commit.
class ZUK_EXPORT AssembledShape : public GripPointShape
{
public:
    /// S_FALSE for the grip point that is current already.
    HRESULT ActivateGripPoint(int gp) override;
    /// Fixing by position keeps the model point that the grip point has. Does nothing before the first activation.
    HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) override;
    /// Leaves no grip point current.
    HRESULT Reset() override;

    HRESULT GetGPNumber(int* count) override;

protected:
    explicit AssembledShape(int gripPoints);

    /// Offers the accesses of the grip point that has just become current, and prepares its parameters.
    virtual void PrepareGripPoint() = 0;

    const char* NullArgumentMessage() const override { return ""; }

    /// `GetGPData` for a grip point that exists: S_OK only when it hands over a model point.
    HRESULT ReportGripPoint(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState& state) const;
};

} // namespace plexor
