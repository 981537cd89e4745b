/*
 * Keeps an angle, in radians, measured from a reference direction about an origin. Typed and
 * computed values both pass through `Wrap`, so they are stored in the same range. While the angle
 * drives, `GetLineData` gives the line that holds the pointer and `GetLimits` how far it runs. The
 * model constraint needs a reference line, and takes the horizontal axis of the sketch if none was
 * set.
 */
#include "constraints/parameters/ZUKSktAngleParam.h"

#include "Assertions.h"
#include "SketchConstraints.h"
#include "geometry/Planar.h"

#include <QVDCircle2D.h>
#include <QVDLine2D.h>
#include <ZUKI2DConstraintFactory.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKLog.h>
#include <ZUKSketchDataToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAngleParam, ZUKISktParameter);

ZUKSktAngleParam::ZUKSktAngleParam(ZUKString name) : ZUKSktBasicParameter(std::move(name)) {}

HRESULT ZUKSktAngleParam::SetRefOriginAndVector(const double origin[2], const double dir[2])
{
    if (!origin && !dir)
        return E_FAIL;
    // Either part may come alone; a null one leaves what was set before.
    if (origin)
        _Origin = Vec2(origin);
    if (dir)
        _RefVector = Vec2(dir);
    return S_OK;
}

HRESULT ZUKSktAngleParam::GetRefVector(double dir[2]) const
{
    Store(dir, GetReference());
    return YesOrNo(_Origin || _RefVector);
}

HRESULT ZUKSktAngleParam::SetRefLine(IUnknown* line)
{
    _RefLine = line;
    return S_OK;
}

HRESULT ZUKSktAngleParam::GetRefLine(const IID& iid, IUnknown** out) const
{
    if (!out)
        return AssertOnPointer();
    *out = nullptr;
    return _RefLine ? _RefLine->QueryInterface(iid, out) : S_FALSE;
}

HRESULT ZUKSktAngleParam::SetValue(const double* value, const Status* state)
{
    // A null value is passed on only along with a state; with neither there is nothing to do.
    if (!value)
        return state ? ZUKSktBasicParameter::SetValue(nullptr, state) : E_FAIL;
    // Written as a negation so that NaN, for which the comparison is false, is refused along with
    // infinite values.
    if (!(std::abs(*value) < Tolerances::GetInfinite()))
        return E_FAIL;
    const double angle = Wrap(*value);
    return ZUKSktBasicParameter::SetValue(&angle, state);
}

HRESULT ZUKSktAngleParam::UpdateFromPosition(const double pos[2])
{
    if (!pos)
        return AssertOnPointer();
    if (IsDriving() || !_Origin)
        return S_FALSE;
    // With reference (1, 0), a pointer straight below the origin gives 3π/2, or π/2 for an
    // unoriented line.
    return SetComputed(Wrap(AngleBetween(GetReference(), Vec2(pos) - *_Origin)));
}

HRESULT ZUKSktAngleParam::GetLineData(double point[2], double vector[2]) const
{
    if (!IsDriving() || !_Origin)
        return E_FAIL;
    Store(point, *_Origin);
    Store(vector, Rotated(GetReference(), _Value));
    return S_OK;
}

HRESULT ZUKSktAngleParam::GetLimits(double range[2]) const
{
    if (!IsDriving() || !_Origin)
        return E_FAIL;
    const double far = 2 * Tolerances::GetInfinite();
    // The two line modes run both ways from the origin. The others start at 0, which makes the
    // locus a half-line.
    const bool bothWays = _AngleMode == ZUKSktAngleMode::Line || _AngleMode == ZUKSktAngleMode::UnorientedLine;
    Store(range, Vec2(bothWays ? -far : 0, far));
    return S_OK;
}

HRESULT ZUKSktAngleParam::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    if (const HRESULT wanted = IsDimensionWanted(); wanted != S_OK)
        return wanted;
    const auto factory = GetConstraintFactory();
    if (!factory)
        return factory.result;
    if (ZUKQuery<QVDCircle2D>(_Support))
        return S_FALSE;
    // A reference line already set is kept. The axis found here is stored in `_RefLine`, so later
    // calls use it too.
    if (const HRESULT result = _RefLine ? S_OK : ReferToHorizontalAxis(); result != S_OK)
        return result;
    return CreateSketchConstraint(ZUK2DCstType::Angle, _Support, _RefLine, factory, created);
}

double ZUKSktAngleParam::Wrap(double angle) const
{
    const double period = _AngleMode == ZUKSktAngleMode::UnorientedLine ? ZUKPI : ZUK2PI;
    // `fmod` keeps the sign of the angle, hence the shift below. In degrees, -90 becomes 270 with
    // the full period and 90 with the half one.
    double wrapped = std::fmod(angle, period);
    if (wrapped < 0)
        wrapped += period;
    // An angle within tolerance of either end becomes exactly 0, so that a hair under a full turn
    // does not read as nearly 360 degrees.
    return std::fmin(wrapped, period - wrapped) < Tolerances::GetAngle() ? 0 : wrapped;
}

HRESULT ZUKSktAngleParam::ReferToHorizontalAxis()
{
    const auto form = ZUKAsk<ZUKISktUISketchForm>(ZUKSketchDataToolbox::GetSketchOnGeometry, _Support);
    if (!form)
        return form.result;
    ZUKBaseUnknown_var axis;
    // The axis must also answer as a line, since it is about to serve as the reference of the
    // angle.
    if (FAILED(form->GetHAxis(axis.Out())) || !ZUKQuery<QVDLine2D>(axis))
    {
        ZUKSysLogAbend(">> FATAL ERROR : ZUKSktAngleParam::CreateModelConstraint, invalid sketch axis structure.\n");
        return E_UNEXPECTED;
    }
    return SetRefLine(axis);
}
