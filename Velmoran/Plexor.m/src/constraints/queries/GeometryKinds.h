/// From the kind of an element's geometry to its search and its creation of constraints.
#pragma once

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDEllipse2D.h>
#include <QVDLine2D.h>
#include <QVDPoint2D.h>
#include <ZUKSktConstraintQueryToolbox.h>
#include <ZUKSktCstQueryModelToolbox.h>

namespace plexor::geometry_kinds
{

using Searches = ZUKSktConstraintQueryToolbox;
using Creations = ZUKSktCstQueryModelToolbox;

/// One kind of geometry: the interface that tells it, its search and its creation of constraints.
template <class Interface, auto SearchOn, auto CreateOn, HRESULT Mismatch = E_NOINTERFACE>
struct GeometryKind
{
    // Asks only for the interface; whether the geometry can be read shows later, in the search.
    static bool Fits(IUnknown* element) { return ZUKQuery<Interface>(element) != nullptr; }

    static HRESULT Search(IUnknown* element, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst)
    {
        const auto geometry = ZUKQuery<Interface>(element);
        // The toolbox gets the queried interface, not the bare element, so an element of another
        // kind never reaches it.
        return geometry ? SearchOn(geometry, model, manager, cst) : Mismatch;
    }

    // A pointer to the toolbox function, with no query in front: it receives the element as it is
    // and must deal with a mismatch itself.
    static constexpr auto Create = CreateOn;
};

// In these aliases the interface decides only which elements fit and what the search receives.
// Naming another one leaves the toolbox functions unchanged.
template <class Interface = QVDPoint2D>
using AsPoint = GeometryKind<Interface, Searches::GetConstraintOnPoint, Creations::CreateConstraintOnPoint>;
template <class Interface = QVDLine2D>
using AsLine = GeometryKind<Interface, Searches::GetConstraintOnLine, Creations::CreateConstraintOnLine>;
template <class Interface = QVDCircle2D>
using AsCircle = GeometryKind<Interface, Searches::GetConstraintOnCircle, Creations::CreateConstraintOnCircle>;
template <class Interface = QVDEllipse2D>
using AsEllipse = GeometryKind<Interface, Searches::GetConstraintOnEllipse, Creations::CreateConstraintOnEllipse>;
using AsCurve = GeometryKind<QVDCurve2D, Searches::GetConstraintOnCurve, Creations::CreateConstraintOnCurve>;
using AsAxis = GeometryKind<QVDLine2D, Searches::GetConstraintOnAxisDir, Creations::CreateConstraintOnAxisDir, E_FAIL>;

/// The first of several kinds that fits the element; `E_FAIL` when none does.
template <class... Kinds>
struct FirstOf
{
    // With `Fits`, `Search` and `Create` this has the same shape as a single kind, so it can stand
    // wherever one is expected.
    static bool Fits(IUnknown* element) { return (Kinds::Fits(element) || ...); }

    static HRESULT Search(IUnknown* element, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst)
    {
        return Dispatch(element, [&](auto kind) { return kind.Search(element, model, manager, cst); });
    }

    static HRESULT Create(IUnknown* element, const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
    {
        return Dispatch(element, [&](auto kind) { return kind.Create(element, cst, created); });
    }

    // Runs the operation on the first kind that fits. The fold stops there, so the order of
    // `Kinds` is a priority: with circle before curve, an element that answers both is handled as
    // a circle.
    template <class Operation>
    static HRESULT Dispatch(IUnknown* element, Operation operation)
    {
        HRESULT result = E_FAIL;
        const auto run = [&](auto kind)
        {
            result = operation(kind);
            // True whatever the operation answered: a search that finds nothing or fails is final,
            // and no later kind is tried.
            return true;
        };
        return ((Kinds::Fits(element) && run(Kinds())) || ...) ? result : E_FAIL;
    }
};

} // namespace plexor::geometry_kinds
