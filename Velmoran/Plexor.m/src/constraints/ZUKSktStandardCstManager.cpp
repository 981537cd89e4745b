/*
 * Ranks constraint candidates, combines pairs of them and lists the kinds that an element can
 * offer. A priority is read from `_gCombArray` by the kinds of the one or two parts, and two
 * combinations outside the table are judged by their free parts. Equal priorities are settled by
 * the distance of the candidates from their parents. For a pair, `GetGenerationStatus` says
 * whether the kinds go together and `IsMixable` whether the positions allow it;
 * `GenerateConstraint` runs both tests before it builds and computes the combination.
 */
#include <ZUKSktStandardCstManager.h>

#include "Assertions.h"
#include "constraints/ZUKSktConsistantConstraint.h"
#include "constraints/ZUKSktDirectionConstraint.h"
#include "constraints/ZUKSktInterDirConstraint.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "constraints/ZUKSktStdCstType.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKEnvironment.h>
#include <ZUKISketchingElement.h>
#include <ZUKISktCstStaticQuery.h>
#include <ZUKSktConstraintQueryToolbox.h>
#include <ZUKSktConstraintToolbox.h>

using namespace plexor;
using Kind = ZUKSktConstraintType;

// clang-format off
const unsigned short ZUKSktStandardCstManager::_gCombArray[13][13] = {
    { 1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 49, 50, 51}, // None
    { 2,  0, 11, 12, 14, 19, 23, 24, 25, 26,  0,  0,  0}, // HorizontalAlignment
    { 3, 11,  0, 13, 15, 20, 27, 28, 29, 30,  0,  0,  0}, // VerticalAlignment
    { 4, 12, 13, 17, 16, 21, 31, 32, 33, 34,  0,  0,  0}, // NormalAtEndPoint
    { 5, 14, 15, 16, 18, 22, 35, 36, 37, 38,  0,  0,  0}, // OnSupport
    { 6, 19, 20, 21, 22, 43, 39, 40, 41, 42, 44,  0,  0}, // OnCurve
    { 7, 23, 27, 31, 35, 39,  0,  0, 45,  0, 52, 56, 60}, // Perpendicular
    { 8, 24, 28, 32, 36, 40,  0,  0, 46,  0, 53, 57, 61}, // Parallel
    { 9, 25, 29, 33, 37, 41, 45, 46,  0, 47, 54, 58, 62}, // Internal
    {10, 26, 30, 34, 38, 42,  0,  0, 47, 48, 55, 59, 63}, // Tangent
    {49,  0,  0,  0,  0, 44, 52, 53, 54, 55,  0,  0,  0}, // Middle
    {50,  0,  0,  0,  0,  0, 56, 57, 58, 59,  0,  0,  0}, // EndPoint
    {51,  0,  0,  0,  0,  0, 60, 61, 62, 63,  0,  0,  0}, // Coincident
};

// Read as `_gLimInf[priority - 1]`, since priorities start at 1; the entries are kind values.
// Priorities 1 to 25 give 1, and 26 gives 2. A new priority in `_gCombArray` needs an entry here,
// or the lookup runs past the end.
const unsigned short ZUKSktStandardCstManager::_gLimInf[63] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, //  1 to 25
    2, 2, 2, 2,                                                                // 26 to 29
    3, 3, 3, 3,                                                                // 30 to 33
    4, 4, 4, 4,                                                                // 34 to 37
    5, 5, 5, 5, 5,                                                             // 38 to 42
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,                            // 43 to 58
    7, 8, 9, 12,                                                               // 59 to 62
    0,                                                                         // 63: everything is searched again
};
// clang-format on

namespace
{

constexpr auto Unranked = static_cast<unsigned short>(ZUKSktCstPriority::Unranked);
constexpr auto FreePosition = static_cast<unsigned short>(ZUKSktCstPriority::SingleNone);

// Relies on the kinds from `None` to `Coincident` being consecutive and in the order of the rows
// of `_gCombArray`. A kind outside that range must never index the table.
bool IsInTable(Kind kind)
{
    return kind >= Kind::None && kind <= Kind::Coincident;
}

int IndexOf(Kind kind)
{
    return static_cast<int>(kind);
}

/// The part that was combined with a lock; null when neither is one.
HRESULT GetFreePart(const ZUKSktCombinedConstraint& combined, ZUKHandle<ZUKSktConstraint>& free)
{
    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    if (FAILED(combined.GetParents(first.Out(), second.Out())))
        return AssertFailed("Invalid ZUKSktCombinedConstraint::GetParents implementation");
    // With two locks the second part is taken. With none `free` keeps its value, so the caller
    // passes an empty handle.
    if (first->IsLocked() == S_OK)
        free = second;
    else if (second->IsLocked() == S_OK)
        free = first;
    return S_OK;
}

/// Null unless the two fix a point between them.
ZUKHandle<ZUKSktBaseCombinedConstraint> NewCombination(ZUKSktConstraint& c1, ZUKSktConstraint& c2)
{
    const bool firstHasLocus = ZUKSysDynamicCast<ZUKSktDirectionConstraint>(&c1);
    const bool secondHasLocus = ZUKSysDynamicCast<ZUKSktDirectionConstraint>(&c2);
    if (firstHasLocus && secondHasLocus)
        return ZUKNew<ZUKSktInterDirConstraint>(c1, c2, Kind::Generated);
    // `ZUKSktConsistantConstraint` takes the point first and the locus second, so the parts are
    // swapped in the mirrored case below. Two points give no combination.
    if (secondHasLocus && ZUKSysDynamicCast<ZUKSktPointConstraint>(&c1))
        return ZUKNew<ZUKSktConsistantConstraint>(c1, c2, Kind::Generated);
    if (firstHasLocus && ZUKSysDynamicCast<ZUKSktPointConstraint>(&c2))
        return ZUKNew<ZUKSktConsistantConstraint>(c2, c1, Kind::Generated);
    return nullptr;
}

/// For each part, the point of the shape that it places, with the grip point at the candidate's position: that
/// position, except for a point that the grip point drives, such as a mirror end, which is measured where it lands.
std::array<Vec2, 2> ConstrainedPoints(const ZUKSktConstraint& candidate)
{
    const Vec2 position = candidate.GetPosition();
    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    const bool combined = ZUKSktConstraintToolbox::GetCstParts(candidate, first.Out(), second.Out()) == S_OK;
    const auto pointOf = [position](const ZUKSktConstraint* part)
    {
        const CandidateElements elements = part ? ElementsOf(*part) : CandidateElements();
        const auto* access = ZUKSysDynamicCast<ZUKSktStandardAccess>(elements.access.Get());
        return (access ? access->PointAt(position) : std::nullopt).value_or(position);
    };
    return {pointOf(combined ? first.Get() : &candidate), pointOf(second.Get())};
}

enum class ParentKind
{
    Point,
    Line,
    Circle,
    Ellipse,
    Curve
};

// Goes from the narrow interfaces to the general one, since a line or a circle may answer
// `QVDCurve2D` as well and would else be taken for a plain curve.
std::optional<ParentKind> Classify(const IUnknown* parent)
{
    if (ZUKQuery<QVDPoint2D>(parent))
        return ParentKind::Point;
    if (ZUKQuery<QVDLine2D>(parent))
        return ParentKind::Line;
    if (ZUKQuery<QVDCircle2D>(parent))
        return ParentKind::Circle;
    if (ZUKQuery<QVDEllipse2D>(parent))
        return ParentKind::Ellipse;
    return ZUKQuery<QVDCurve2D>(parent) ? std::optional(ParentKind::Curve) : std::nullopt;
}

std::vector<Kind> KindsForPointAccess(IUnknown* parent, ParentKind parentKind)
{
    const auto ends = ReadEnds(parent);
    const auto isFinite = [&ends](Vec2 end) { return ends && !IsOutOfModelSize(end.x(), end.y()); };
    const int finiteEnds = isFinite(ends->start) + isFinite(ends->end);
    const bool closed = Distance2(ends->start, ends->end) < Tolerances::GetResolution2();

    static ZUKEnvSwitch offerOnCurve("SKT_TEST_AUTOVAL");
    std::vector<Kind> kinds;
    if (parentKind == ParentKind::Circle || parentKind == ParentKind::Ellipse)
    {
        kinds.push_back(Kind::Coincident);
        if (offerOnCurve)
            kinds.push_back(Kind::OnCurve);
    }
    // A middle needs two ends; a line with one end at infinity has none.
    if (parentKind == ParentKind::Line && finiteEnds == 2)
        kinds.push_back(Kind::Middle);
    // One finite end is enough. A closed curve is left out, as its ends are one and the same
    // point.
    if (parentKind != ParentKind::Point && !closed && finiteEnds > 0)
        kinds.push_back(Kind::EndPoint);
    return kinds;
}

std::vector<Kind> PossibleKinds(ZUKISketchingElement& element, int access, IUnknown* parent)
{
    const auto parentKind = Classify(parent);
    if (!parentKind)
        return {};
    if (IsPointAccess(element, access))
        return KindsForPointAccess(parent, *parentKind);

    const bool line = IsLineAccess(element, access);
    if (!line && !IsCircleAccess(element, access))
        return {};
    // `line` is false for a circle access here. Against an ellipse or another curve a circle gets
    // nothing, and against a line only `Tangent`, while a line against a circle also gets
    // `Perpendicular`.
    switch (*parentKind)
    {
    case ParentKind::Point:
        return {Kind::OnSupport};
    case ParentKind::Line:
        return line ? std::vector{Kind::Parallel, Kind::Perpendicular, Kind::OnCurve} : std::vector{Kind::Tangent};
    case ParentKind::Circle:
        return {Kind::Tangent, line ? Kind::Perpendicular : Kind::Parallel};
    default:
        return line ? std::vector{Kind::Tangent, Kind::Perpendicular} : std::vector<Kind>();
    }
}

} // namespace

unsigned short ZUKSktStandardCstManager::GetPriority(const ZUKSktConstraint& candidate) const
{
    // A single kind is ranked by the `None` row, so `Tangent` alone gives 10. The table is
    // symmetric, so the order of two parts does not matter: `HorizontalAlignment` with `Parallel`
    // gives 24 either way.
    if (const Kind kind = candidate.GetType(); IsInTable(kind))
        return _gCombArray[0][IndexOf(kind)];

    ZUKHandle<ZUKSktConstraint> first;
    ZUKHandle<ZUKSktConstraint> second;
    const auto* combined = ZUKSysDynamicCast<ZUKSktCombinedConstraint>(&candidate);
    if (!combined || combined->GetParents(first.Out(), second.Out()) != S_OK)
        return Unranked;
    const Kind kind1 = first->GetType();
    const Kind kind2 = second->GetType();
    // Only the kinds of the direct parts count; a part that is itself outside the table leaves the
    // whole `Unranked`.
    return IsInTable(kind1) && IsInTable(kind2) ? _gCombArray[IndexOf(kind1)][IndexOf(kind2)] : Unranked;
}

HRESULT ZUKSktStandardCstManager::GetLowestType(const ZUKSktConstraint& best, ZUKSktConstraintType& lowest) const
{
    const unsigned short priority = GetPriority(best);
    if (priority == Unranked)
        return E_FAIL;
    lowest = static_cast<Kind>(_gLimInf[priority - 1]);
    return S_OK;
}

HRESULT ZUKSktStandardCstManager::GetCstDistance(const ZUKSktConstraint& candidate, double& distance) const
{
    const ModelParents parents = ModelParentsOf(candidate);
    if (parents.result != S_OK)
        return parents.result;

    const std::array<Vec2, 2> constrained = ConstrainedPoints(candidate);
    double sum = 0;
    // Squared distances are added up: parents 3 and 4 away give 25. Each parent is measured from
    // the point that its own part places, and a missing parent adds nothing.
    for (std::size_t i = 0; i < parents.size(); ++i)
    {
        if (!parents[i])
            continue;
        Reading<Vec2> nearest;
        if (const auto curve = ZUKQuery<QVDCurve2D>(parents[i]))
            nearest.result = Geometry::ProjectPoint(curve, constrained[i], nearest.value);
        else
            nearest = ReadPoint(parents[i]);
        if (!nearest)
            return nearest.result;
        sum += Distance2(*nearest, constrained[i]);
    }
    distance = sum;
    return S_OK;
}

HRESULT ZUKSktStandardCstManager::IsHigher(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const
{
    const unsigned short priority1 = GetPriority(c1);
    const unsigned short priority2 = GetPriority(c2);
    if (priority1 == Unranked || priority2 == Unranked)
    {
        // When a rank is missing, two combinations are compared through `IsOverCombined`.
        // Otherwise anything beats the free position, and other pairs cannot be ordered, hence
        // `E_FAIL`.
        const auto* combined1 = ZUKSysDynamicCast<ZUKSktCombinedConstraint>(&c1);
        const auto* combined2 = ZUKSysDynamicCast<ZUKSktCombinedConstraint>(&c2);
        if (combined1 && combined2)
            return IsOverCombined(*combined1, *combined2);
        if (priority1 == FreePosition)
            return S_FALSE;
        return priority2 == FreePosition ? S_OK : E_FAIL;
    }
    if (priority1 != priority2)
        return YesOrNo(priority1 > priority2);

    // Two candidates that both lie on their parents differ only by rounding, and tie.
    double distance1 = 0;
    double distance2 = 0;
    if (GetCstDistance(c1, distance1) != S_OK || GetCstDistance(c2, distance2) != S_OK)
        return E_FAIL;
    // Both are sums of squares, so the margin is the squared resolution. Swapping the arguments of
    // a tie gives `S_FALSE` both times.
    return YesOrNo(distance2 - distance1 > Tolerances::GetResolution2());
}

HRESULT ZUKSktStandardCstManager::IsOverCombined(const ZUKSktCombinedConstraint& k1,
                                                 const ZUKSktCombinedConstraint& k2) const
{
    ZUKHandle<ZUKSktConstraint> free1;
    ZUKHandle<ZUKSktConstraint> free2;
    if (FAILED(GetFreePart(k1, free1)) || FAILED(GetFreePart(k2, free2)))
        return E_UNEXPECTED;
    // Calls back into `IsHigher` with one part of each, so nested combinations are unwrapped step
    // by step. If either has no lock, the two cannot be compared.
    return free1 && free2 ? IsHigher(*free1, *free2) : E_FAIL;
}

HRESULT ZUKSktStandardCstManager::IsMixable(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2) const
{
    // A rigid candidate cannot be moved to meet the other, so one rigid part is enough to demand
    // equal positions.
    return YesOrNo((c1.IsRigid() != S_OK && c2.IsRigid() != S_OK) || Coincide(c1.GetPosition(), c2.GetPosition()));
}

HRESULT ZUKSktStandardCstManager::GetGenerationStatus(const ZUKSktConstraint& c1, const ZUKSktConstraint& c2,
                                                      unsigned short* code) const
{
    const Kind kind1 = c1.GetType();
    const Kind kind2 = c2.GetType();
    if (IsInTable(kind1) && IsInTable(kind2))
    {
        const unsigned short priority = _gCombArray[IndexOf(kind1)][IndexOf(kind2)];
        if (priority == Unranked)
            return E_FAIL;
        Store(code, priority);
        return S_OK;
    }
    // At least one kind is outside the table here. A `Generated` one is already a combination and
    // takes no further part; for other kinds `S_FALSE` leaves the decision open, without a code.
    if (kind1 != Kind::None && kind2 != Kind::None)
        return kind1 == Kind::Generated || kind2 == Kind::Generated ? E_FAIL : S_FALSE;
    Store(code, GetPriority(kind1 != Kind::None ? c1 : c2));
    return S_OK;
}

HRESULT ZUKSktStandardCstManager::GenerateConstraint(ZUKSktConstraint& c1, ZUKSktConstraint& c2,
                                                     ZUKSktConstraint*& out) const
{
    out = nullptr;
    // `S_FALSE` from the status is not a failure, so kinds outside the table go on to the tests
    // below.
    if (FAILED(GetGenerationStatus(c1, c2, nullptr)))
        return S_FALSE;
    if (c1.GetType() == Kind::None || c2.GetType() == Kind::None)
    {
        // The free position adds nothing, so the other candidate itself is the result, not a new
        // object. Of two free positions it is the second.
        ZUKHandOver(&out, c1.GetType() != Kind::None ? &c1 : &c2);
        return S_OK;
    }
    if (IsMixable(c1, c2) != S_OK)
        return E_FAIL;

    auto combination = NewCombination(c1, c2);
    if (!combination)
        return E_FAIL;
    // The kinds may go together and the loci still not meet; the handle then drops the
    // combination.
    if (combination->Compute() != S_OK)
        return S_FALSE;
    // `Detach` passes the reference to the caller, who has to release it.
    out = combination.Detach();
    return S_OK;
}

HRESULT ZUKSktStandardCstManager::GetPossibleCstTypes(ZUKISketchingElement& element, int access, IUnknown* parent1,
                                                      IUnknown* parent2, ZUKListPtrZUKSktCstType& types) const
{
    const std::vector<Kind> kinds = PossibleKinds(element, access, parent1);
    for (const Kind kind : kinds)
        types.Append(ZUKNew<ZUKSktStdCstType>(kind, &element, access, parent1, parent2).Detach());

    // The element is asked for its own types whether or not any kind was found above; `S_FALSE`
    // means that neither source gave one.
    const auto query = ZUKQuery<ZUKISktCstStaticQuery>(&element);
    const bool hasInternal = query && query->GetInternalTypes(types) == S_OK;
    return YesOrNo(hasInternal || !kinds.empty());
}
