#pragma once

#include <ZUKI2DCurve.h>
#include <ZUKI2DProperties.h>
#include <ZUKISktEquivalentDMGeometry2D.h>
#include <ZUKISktInternConstraintQuery.h>
#include <detail/GripPointShape.h>

namespace plexor
{

/// The base of the lines and circles: one curve that is only previewed while it is drawn, and enters the sketch at the
/// commit.
class ZUK_EXPORT DeferredCurveShape : public GripPointShape,
                                      public ZUKI2DProperties,
                                      public ZUKISktEquivalentDMGeometry2D,
                                      public ZUKISktInternConstraintQuery
{
public:
    HRESULT GetEltType(unsigned char* flags) override;
    /// Of several flags, geometry comes before construction and that before axis. E_FAIL when none is set.
    HRESULT GetEltType(ZUK2DEltType* kind) override;
    /// Adds the flag of that kind; none is ever cleared.
    HRESULT SetEltType(ZUK2DEltType kind) override;

    HRESULT GetDMGeomAdapter(const double pos[2], const IID& iid, IUnknown** out) override;

    HRESULT Reset() override;

protected:
    explicit DeferredCurveShape(int gripPoints, unsigned char eltType = 0)
        : GripPointShape(gripPoints), _EltType(eltType)
    {
    }

    /// The access that stands for the whole curve at the current grip point; none while there is no curve yet.
    virtual std::optional<int> CurveAccess() const = 0;

    /// Makes the curve that the commit created the model curve and the support of the parameters. E_FAIL for null.
    HRESULT AdoptModelCurve(ZUKI2DCurve* curve, ZUKListValZUKBaseUnknown_var* created);

    /// `GetModelAccess` for a grip point that is an end of the model curve: its model point, else the curve's own. A
    /// missing one is made at `pos`, or for a null `pos` where the curve ends.
    HRESULT GiveEndOfCurve(GripPoint& grip, bool isCurveStart, const double pos[2], const IID& iid, IUnknown** out);
    /// The same for a grip point that only lies on the curve; a point made for it is constrained there.
    HRESULT GivePointOnCurve(GripPoint& grip, const double pos[2], const IID& iid, IUnknown** out);

    ZUKI2DCurve_var _ModelCurve; ///< null until the commit

private:
    unsigned char _EltType;
};

} // namespace plexor
