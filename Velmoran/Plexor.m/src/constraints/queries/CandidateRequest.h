#pragma once

#include "Assertions.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKSketchingElementToolbox.h>
#include <ZUKSktConstraint.h>

namespace plexor
{

/// The end of a successful `GetPossibleCst`: a new candidate on an access of its own, which `arguments` follow in its
/// constructor.
template <class Candidate, class... Arguments>
HRESULT OfferCandidate(ZUKSktConstraint** out, ZUKISketchingElement& shape, int access, const Arguments&... arguments)
{
    *out = ZUKNew<Candidate>(ZUKNew<ZUKSktStandardAccess>(&shape, access), arguments...).Detach();
    return S_OK;
}

/// What a builder of `ZUKSketchingElementToolbox` is asked for, and the steps that all the builders share.
struct CandidateRequest
{
    ZUKISketchingElement& shape;
    int access;
    ZUKSktConstraintType kind;
    const double* pos;
    IUnknown* parent;
    ZUKSktConstraint** out;

    /// `S_OK` when the builder may go on. `readAccess` is the shape's data operation for the builder's kind of access.
    template <class Read>
    HRESULT Check(Read readAccess, SourceLine where = SourceLine()) const
    {
        if (!out)
            return AssertOnPointer("Entry pointer is nul", where);
        if (!pos || readAccess() != S_OK)
            return S_FALSE;
        return ZUKSketchingElementToolbox::CheckTypeAndParentCompliance(kind, &shape, parent, nullptr);
    }

    Vec2 Pointer() const { return Vec2(pos); }

    /// Leaves the answer to one of the toolbox's builders.
    template <class Builder>
    HRESULT HandTo(Builder build) const
    {
        return build(shape, access, kind, pos, parent, nullptr, out);
    }

    /// Hands the caller a new candidate, on an access of its own.
    template <class Candidate, class... Locus>
    HRESULT Give(Vec2 position, Locus... locus) const
    {
        return OfferCandidate<Candidate>(out, shape, access, parent, kind, position, locus...);
    }

    /// A candidate on that line, at the pointer's foot.
    template <class Candidate>
    HRESULT GiveOnLine(const Line2& locus) const
    {
        return Give<Candidate>(locus.Foot(Pointer()), locus.origin.data(), locus.dir.data());
    }
};

} // namespace plexor
