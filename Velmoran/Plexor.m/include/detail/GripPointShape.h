#pragma once

#include <ZUKIGripPointGeometry.h>
#include <ZUKISktSmartGeometry.h>
#include <ZUKSktSketchingElementBase.h>
#include <detail/GripPoint.h>
#include <detail/ParameterList.h>

#include <vector>

namespace plexor
{

/// The base of the shapes that are drawn click by click: it keeps their grip points and their value parameters.
class ZUK_EXPORT GripPointShape : public ZUKSktSketchingElementBase,
                                  public ZUKISktSmartGeometry,
                                  public ZUKIGripPointGeometry
{
public:
    /// Builds nothing live.
    HRESULT Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                   ZUKListValZUKBaseUnknown_var* modified) override;
    HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) override;
    /// Forgets the grip points; the current number stays.
    HRESULT Reset() override;

    HRESULT GetGPNumber(int* count) override;
    HRESULT GetGripPoints(int max, int* ids, int* count) override;
    HRESULT GetCurrentGP(int* gp) override;
    /// E_NOTIMPL.
    HRESULT GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state) override;
    HRESULT GetGPLockedDOF(int gp, unsigned char* dof) override;

    HRESULT GetParams(ZUKIEnumSktParameter** out) override;
    HRESULT UnrefParams() override;

protected:
    explicit GripPointShape(int gripPoints) : _GripPoints(static_cast<std::size_t>(gripPoints)) {}

    /// How many grip points the shape has with its present options; at most as many as it was made with.
    virtual int CountGripPoints() const { return static_cast<int>(_GripPoints.size()); }
    /// Whether the grip point fixes one degree of freedom instead of two.
    virtual bool OnlySlides(int /*gp*/) const { return false; }
    /// Fills the empty `_ParamList`.
    virtual void InitParams() = 0;
    /// What the assertion says when a required output is missing.
    virtual const char* NullArgumentMessage() const { return "Invalid Argument"; }

    /// Counted from 1. The reference is good for the life of the shape, so a shape may keep it under a name.
    GripPoint& Grip(int gp) { return _GripPoints[static_cast<std::size_t>(gp - 1)]; }
    const GripPoint& Grip(int gp) const { return _GripPoints[static_cast<std::size_t>(gp - 1)]; }

    /// The parameters, made first when there are none: `UnrefParams` drops them between two uses of the shape.
    ParameterList& Params();

    int _CurrentGP = 0;
    ParameterList _ParamList;

private:
    std::vector<GripPoint> _GripPoints;
};

} // namespace plexor
