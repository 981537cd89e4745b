/// For the candidates that a shape builds itself, because ZUKSketchingElementToolbox has no rule for them.
#pragma once

#include "constraints/ZUKSktStandardAccess.h"
#include "geometry/Planar.h"

#include <QVDCircle2D.h>
#include <QVDLine2D.h>
#include <QVDPoint2D.h>
#include <ZUKISketchingElement.h>
#include <ZUKSktConstraint.h>

namespace plexor
{

// The geometry of a model element; `E_NOINTERFACE` when it is null or of another kind.

inline HRESULT ReadPoint(IUnknown* element, Vec2& out)
{
    const auto point = ZUKQuery<QVDPoint2D>(element);
    return point ? point->GetCoord(out.data()) : E_NOINTERFACE;
}

inline HRESULT ReadLine(IUnknown* element, Line2& out)
{
    const auto line = ZUKQuery<QVDLine2D>(element);
    return line ? line->GetLineData(out.origin.data(), out.dir.data()) : E_NOINTERFACE;
}

inline HRESULT ReadCircle(IUnknown* element, Circle2& out)
{
    const auto circle = ZUKQuery<QVDCircle2D>(element);
    return circle ? circle->GetCircleData(out.centre.data(), &out.radius) : E_NOINTERFACE;
}

/// The end of a successful `GetPossibleCst`: a new candidate on the access; `arguments` follow the access in its
/// constructor.
template <class Candidate, class... Arguments>
HRESULT OfferCandidate(ZUKSktConstraint** out, ZUKISketchingElement& shape, int access, const Arguments&... arguments)
{
    *out = ZUKNew<Candidate>(ZUKNew<ZUKSktStandardAccess>(&shape, access), arguments...).Detach();
    return S_OK;
}

} // namespace plexor
