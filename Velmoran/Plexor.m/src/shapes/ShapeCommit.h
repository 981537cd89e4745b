/// The steps by which shapes enter the active sketch.
#pragma once

#include <ZUK2DCstType.h>
#include <ZUKI2DCurve.h>
#include <ZUKList.h>
#include <ZUKSktEditorToolbox.h>

namespace plexor
{

/// An interface of the active sketch, such as one of its factories.
template <class Interface>
ZUKAnswer<Interface> AskActiveSketch()
{
    return ZUKAsk<Interface>(ZUKSktEditorToolbox::GetActiveSketchForm);
}

/// Whether there are sketcher settings and they ask for geometric constraints.
bool CreatesGeometricCst();

/// A geometric constraint on one element or two, in the active sketch; listed in `created` when that is given. S_FALSE
/// when geometric constraints are off.
HRESULT CreateGeometricCst(ZUK2DCstType type, IUnknown* first, IUnknown* second = nullptr,
                           ZUKListValZUKBaseUnknown_var* created = nullptr);

/// Holds a model point on the curve, when there is one and geometric constraints are on.
void HoldOnCurve(IUnknown* curve, IUnknown* point, ZUKListValZUKBaseUnknown_var* created = nullptr);

/// Makes the elements the ends of the curve, or constrains its ends onto those that are no sketch points. Either may be
/// null.
HRESULT BindCurveEnds(ZUKI2DCurve& curve, IUnknown* start, IUnknown* end, ZUKListValZUKBaseUnknown_var* created);

/// The centre point of a circle, made and listed when the settings ask for centres; else null.
ZUKI2DPoint_var MakeCircleCenter(IUnknown* circle, ZUKListValZUKBaseUnknown_var* created);

/// The answer of `GetModelAccess` for an object that the call has just made: S_FALSE, or the failure of the query.
HRESULT GiveNewObject(IUnknown* object, const IID& iid, IUnknown** out);

enum class CurveEnd
{
    Start,
    End
};

/// The point at one end of a curve, as `GetModelAccess` answers it. A missing one is made: at `pos`, which retrims the
/// curve, or for a null `pos` where the curve ends now.
HRESULT GiveCurveEnd(ZUKI2DCurve& curve, CurveEnd end, const double pos[2], const IID& iid, IUnknown** out);

} // namespace plexor
