#pragma once

#include <detail/LiveCurveShape.h>

namespace plexor
{

/// What the hyperbola and the parabola share: the first grip point is the focus, the apex completes the curve's form,
/// and the two grip points after it are the ends of the arc, which the parameter "Relimitation" holds on the curve.
class ZUK_EXPORT OpenConicShape : public LiveCurveShape
{
public:
    /// A model point given for an end becomes that end of the curve. When it takes the place of another, the answer is
    /// S_FALSE and `*modelPoint` is exchanged for that one.
    HRESULT SetGripPointData(IUnknown** modelPoint, const double pos[2]) override;
    /// The curve is there already: this only holds the apex's model point on it.
    HRESULT ValidateData(ZUKListValZUKBaseUnknown_var* created) override;

    HRESULT GetGPRelatedParams(int gp, ZUKISktParameter* params[2]) override;

    HRESULT GetLineData(int access, const double pos[2], double origin[2], double dir[2]) override;
    HRESULT IsValidParent(IUnknown* element) override;

protected:
    explicit OpenConicShape(int apexGP) : LiveCurveShape(apexGP + 2, apexGP) {}

    int FirstEndGP() const { return _FormingGP + 1; }
    int SecondEndGP() const { return _FormingGP + 2; }
    bool IsEnd(int gp) const { return gp == FirstEndGP() || gp == SecondEndGP(); }

    bool OnlySlides(int gp) const override { return gp >= 3; }
    /// Appends "Relimitation", which is the last parameter.
    void InitParams() override;
    const char* NullArgumentMessage() const override { return "Entry pointer is null"; }
    void PrepareGripPoint(int gp) override;
    HRESULT GivePoint(const double pos[2], const IID& iid, IUnknown** out) override;
    bool IsHeldByPoint() const override { return static_cast<bool>(_Apex.point); }

    /// Trims the curve for the end that is the current grip point.
    void MoveEnd(Vec2 pos, ZUKListValZUKBaseUnknown_var* modified);

    GripPoint& _Focus = Grip(1);
    GripPoint& _Apex = Grip(_FormingGP);
    GripPoint& _FirstEnd = Grip(FirstEndGP());

private:
    HRESULT BindEnd(IUnknown** modelPoint);
};

} // namespace plexor
