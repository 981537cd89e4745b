#pragma once

#include "display/ParentGeometry.h"

#include <ZUKBagRep.h>
#include <ZUKExtIVisu.h>
#include <ZUKSktConstraint.h>

class ZUKSktCstSymbolRep;

/// Base of the displays of candidate constraints. Its builders draw a symbol where the candidate acts, and the thin
/// lines that join the pending shape to the parent. They set no colour: the assistant's display does.
///
/// `first` is the access of the shape and `second` its parent in the model. What cannot be drawn is left out; errors go
/// to the abend log.
class ZUKSktConstraintStdVisu : public ZUKExtIVisu
{
    ZUK_CLASS(ZUKSktConstraintStdVisu, ZUKExtIVisu);

public:
    using Rep = ZUKGraphicOwner<ZUK2DRep>;

    /// The part of the parent's support that lies between the parent and the point; for an arc, all that it lacks. Null
    /// when the point lies on the parent.
    Rep CreateExtensionRep(plexor::Vec2 point, IUnknown* parent) const;

    /// Each of these has no value unless both elements are lines or curves of its own kind, and a null value when there
    /// is nothing to draw.
    std::optional<Rep> CreateCurveCurveCstRep(IUnknown* first, IUnknown* second, ZUKSktConstraintType kind,
                                              plexor::Vec2 position) const;
    std::optional<Rep> CreateLineEllipseCstRep(IUnknown* first, IUnknown* second, ZUKSktConstraintType kind) const;
    std::optional<Rep> CreateLineParabolaCstRep(IUnknown* first, IUnknown* second, ZUKSktConstraintType kind) const;
    std::optional<Rep> CreateLineHyperbolaCstRep(IUnknown* first, IUnknown* second, ZUKSktConstraintType kind) const;

    /// For any other curve: the symbol stands at the point of the candidate's own locus.
    Rep CreateLineCrvCstRep(QVDLine2D* line, QVDCurve2D* curve, ZUKSktConstraintType kind) const;
    /// For a parent that is a point: an alignment with it, or a curve through it. Null for other kinds.
    Rep CreateConcentricRep(QVDPoint2D* point, IUnknown* access, ZUKSktConstraintType kind) const;

    /// `position` places the connector between two unbounded lines.
    Rep CreateParallelRep(QVDLine2D* first, QVDLine2D* second, plexor::Vec2 position) const;
    Rep CreatePerpendicularRep(QVDLine2D* first, QVDLine2D* second) const;
    /// A line through the centre of a circle.
    Rep CreateCoincidenceRep(QVDLine2D* line, QVDCircle2D* circle) const;

protected:
    ZUKSktConstraint& GetCandidate() const { return *ZUKSysDynamicCast<ZUKSktConstraint>(GetImpl()); }
    /// The last argument of every symbol: non-zero for a candidate that is not to be created.
    unsigned char IsUnauthorized() const { return GetCandidate().IsActive() != S_OK; }
    /// No value for a candidate whose locus is no line.
    std::optional<plexor::Line2> GetLineLocus() const;

private:
    template <class Conic>
    std::optional<Rep> CreateLineConicCstRep(IUnknown* first, IUnknown* second, ZUKSktConstraintType kind) const;
    template <class First, class Second>
    Rep CreateTangencyRep(First* first, Second* second) const;
    Rep CreateCommonSupportRep(IUnknown* first, IUnknown* second) const;

    /// Adds the extensions of both elements up to a point, then a symbol for the caller to fill.
    ZUKSktCstSymbolRep& AddMeeting(ZUK2DBagRep& bag, plexor::Vec2 point, IUnknown* first, IUnknown* second) const;

    /// Reports a missing one.
    bool HasParents(const IUnknown* first, const IUnknown* second) const;
    void ReportError(const char* what) const;
    void ReportGeometry(const IUnknown* first, const IUnknown* second, const char* reason) const;
};
