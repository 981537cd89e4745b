/*
 * Turns the placed grip points and the pointer into conditions for a trial conic, and has the
 * sketch's factory compute points on it. GetConicData collects what is placed; Complete then adds
 * the pointer for the current grip point and provisional tangents, a third point or an
 * excentricity for what is still open. These additions live in a local Conditions, so a trial
 * leaves the placed grip points as they are.
 */
#include <ZUKSktAssistantConic.h>

#include "Assertions.h"
#include "conics/LineCrossing.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DWFFactory.h>
#include <ZUKISktParameter.h>

using namespace plexor;

namespace
{

using Conic = ZUKSktAssistantConic;
using Conditions = Conic::Conditions;

std::optional<Vec2> VectorBetween(const std::optional<Vec2>& from, const std::optional<Vec2>& to)
{
    return from && to ? std::optional(*to - *from) : std::nullopt;
}

/// Whether p and q lie clearly on the same side of the line through a and b.
bool Compare2PointsInSector(Vec2 p, Vec2 q, Vec2 a, Vec2 b)
{
    // The cross products differ in sign across the line: for a = (0, 0) and b = (10, 0), p = (3,
    // 2) gives 20 and q = (5, -1) gives -10, so the answer is false. A point within the margin
    // counts for neither side.
    const double first = Cross(b - a, p - a);
    const double second = Cross(b - a, q - a);
    const double margin = Tolerances::GetResolution2();
    return (first > margin && second > margin) || (first < -margin && second < -margin);
}

/// Between which end and the third point an arc would pass through the pointer.
enum class Sector
{
    None,
    Start,
    End
};

Sector GetSectorCurPt3(Vec2 pos, Vec2 start, Vec2 end, Vec2 p3)
{
    // With start (0, 0), end (10, 0) and p3 (5, 5), the pointer (1, 3) shares the start's side of
    // the line from end to p3, but not the end's side of the line from start to p3: Sector::Start.
    // When both or neither hold, no single end stands out.
    const bool withEnd = Compare2PointsInSector(pos, end, start, p3);
    const bool withStart = Compare2PointsInSector(pos, start, end, p3);
    if (!Compare2PointsInSector(pos, p3, start, end) || withEnd == withStart)
        return Sector::None;
    return withStart ? Sector::Start : Sector::End;
}

/// A tangent at one end that leaves both passing points on its inner side. `chord` arrives at that end.
Vec2 GetTangentCurPt3(Vec2 toPointer, Vec2 toP3, Vec2 chord)
{
    // Signed angles to p3, from the pointer and from the chord. Turning back by alpha would give
    // the pointer's direction, so the tangent must turn further: half as much again, or midway
    // between pointer and chord. Angles of 20 and 100 degrees give a turn of 30; 40 and 60 give
    // 50.
    const double alpha = std::atan2(Cross(toPointer, toP3), Dot(toPointer, toP3));
    const double beta = std::atan2(Cross(chord, toP3), Dot(chord, toP3));
    return Rotated(toP3, std::abs(beta / 2) > std::abs(alpha) ? -1.5 * alpha : -(alpha + beta) / 2);
}

/// The point halfway along the parabola whose tangents cross at `corner`.
Vec2 Shoulder(const Conditions& conic, Vec2 corner)
{
    return Midpoint(Midpoint(*conic.start, *conic.end), corner);
}

void CompleteForCorner(Conditions& conic, Vec2 corner)
{
    conic.p3 = Shoulder(conic, corner);
    conic.startTangent = corner - *conic.start;
    conic.endTangent = corner - *conic.end;
}

bool CompleteForEnd(Conditions& conic, Vec2 end)
{
    if (!conic.start)
        return false;

    const Vec2 start = *conic.start;
    const Vec2 middle = Midpoint(start, end);
    // The apex stands as far off the chord's middle as the chord is long: 4 for a chord of 4,
    // which puts p3, a quarter of the way up, 1 off the chord. A start tangent that has a length
    // moves the apex onto itself instead.
    Vec2 apex = middle + Perpendicular(end - start);
    if (!conic.startTangent)
        conic.startTangent = apex - start;
    else if (Norm2(*conic.startTangent) > Square(Tolerances::GetResolution2()))
        apex = start + Distance(start, end) * Normalized(*conic.startTangent);

    conic.end = end;
    conic.endTangent = apex - end;
    conic.p3 = (3 * middle + apex) / 4;
    return true;
}

bool CompleteForP3(Conditions& conic, Vec2 p3)
{
    if (!conic.start || !conic.end)
        return false;

    const Vec2 start = *conic.start;
    const Vec2 end = *conic.end;
    const auto tangentAt = [&](Vec2 root, Vec2 other, Vec2 otherTangent) -> std::optional<Vec2>
    {
        // The tangent aims at the mirror image of the other end in the crossing, a point on the
        // other tangent too. For start (0, 0), end (4, 0), an upright end tangent and p3 (2, 1),
        // the crossing is (4, 2) and the start tangent (4, 4). Without a crossing the tangent
        // stays open.
        const std::optional<Vec2> crossing = Crossing(root, p3 - root, other, otherTangent);
        return crossing ? std::optional(2 * *crossing - start - end) : std::nullopt;
    };

    conic.p3 = p3;
    if (!conic.startTangent && !conic.endTangent)
    {
        // Shoulder solved for the corner: p3 = (2, 1) over the chord from (0, 0) to (4, 0) puts it
        // at (2, 2).
        const Vec2 corner = 2 * p3 - Midpoint(start, end);
        conic.startTangent = corner - start;
        conic.endTangent = end - corner;
    }
    else if (!conic.startTangent)
        conic.startTangent = tangentAt(start, end, *conic.endTangent);
    else if (!conic.endTangent)
        conic.endTangent = tangentAt(end, start, *conic.startTangent);
    return true;
}

bool CompleteForP4(Conditions& conic, Vec2 p4)
{
    conic.p4 = p4;
    if (conic.startTangent || conic.endTangent)
    {
        // Two ends, p3, p4 and a tangent already make the five conditions that fix a conic, so the
        // provisional excentricity must go.
        conic.excentricity.reset();
        return true;
    }
    if (!conic.start || !conic.end || !conic.p3)
        return false;

    const Vec2 start = *conic.start;
    const Vec2 end = *conic.end;
    const Sector sector = GetSectorCurPt3(p4, start, end, *conic.p3);
    if (sector == Sector::Start)
        conic.startTangent = GetTangentCurPt3(p4 - start, *conic.p3 - start, start - end);
    else if (sector == Sector::End)
        conic.endTangent = GetTangentCurPt3(p4 - end, *conic.p3 - end, end - start);
    return true;
}

bool CompleteForEndTangent(Conditions& conic, Vec2 pos)
{
    if (!conic.start || !conic.end)
        return false;
    if (!conic.startTangent)
    {
        CompleteForCorner(conic, pos);
        return true;
    }

    conic.endTangent = pos - *conic.end;
    // Without a crossing there is no corner, and the trial fails. Otherwise p3 follows the new
    // corner, even if one was placed.
    const std::optional<Vec2> corner = Crossing(*conic.start, *conic.startTangent, *conic.end, *conic.endTangent);
    if (corner)
        conic.p3 = Shoulder(conic, *corner);
    return corner.has_value();
}

/// Adds the pointer as that grip point, and provisional conditions for those still to come. False when it cannot.
bool Complete(Conditions& conic, int gp, Vec2 pos)
{
    // Must come before the switch, as the cases for p4 and p5 may drop it again.
    conic.excentricity = conic.excentricity.value_or(1);
    switch (gp)
    {
    case Conic::EndGP:
        return CompleteForEnd(conic, pos);
    case Conic::P3GP:
        return CompleteForP3(conic, pos);
    case Conic::P4GP:
        return CompleteForP4(conic, pos);
    case Conic::P5GP:
        conic.p5 = pos;
        if (conic.startTangent || conic.endTangent)
            conic.excentricity.reset();
        return true;
    case Conic::EndTangentGP:
        return CompleteForEndTangent(conic, pos);
    case Conic::CornerGP:
        if (conic.start && conic.end)
            CompleteForCorner(conic, pos);
        return true;
    default:
        conic.p3 = pos;
        return true;
    }
}

} // namespace

std::optional<Vec2> ZUKSktAssistantConic::Corner() const
{
    if (Grip(CornerGP).pos)
        return Grip(CornerGP).pos;

    const std::optional<Vec2> first = VectorBetween(_Start.pos, Grip(StartTangentGP).pos);
    const std::optional<Vec2> second = VectorBetween(_End.pos, Grip(EndTangentGP).pos);
    return first && second ? Crossing(*_Start.pos, *first, *_End.pos, *second) : std::nullopt;
}

HRESULT ZUKSktAssistantConic::GetConicData(Conditions& conditions) const
{
    // A placed corner overrides the grip points of both tangents.
    const bool byCorner = Grip(CornerGP).pos && _Start.pos && _End.pos;
    conditions = {std::nullopt,
                  _Start.pos,
                  _End.pos,
                  Grip(P3GP).pos,
                  Grip(P4GP).pos,
                  Grip(P5GP).pos,
                  VectorBetween(_Start.pos, Grip(byCorner ? CornerGP : StartTangentGP).pos),
                  VectorBetween(_End.pos, Grip(byCorner ? CornerGP : EndTangentGP).pos)};
    if (!conditions.startTangent || !conditions.endTangent || !Grip(ExcentricityGP).pos)
        return S_OK;

    const ZUKISktParameter* param = _ParamList.At(ExcentricityParam);
    if (!param)
        return AssertOnPointer();
    double value = 0;
    auto state = ZUKISktParameter::Status::Undefined;
    const HRESULT result = param->GetValue(&value, &state);
    // A value that is not computed becomes a condition itself. A computed one gives way to the
    // point placed for it, which then serves as p3.
    if (result == S_OK && state != ZUKISktParameter::Status::Computed)
    {
        conditions.excentricity = value;
        return S_OK;
    }

    conditions.p3 = Grip(ExcentricityGP).pos;
    if (const std::optional<Vec2> corner = Corner())
        conditions.p5 = corner;
    return result;
}

HRESULT ZUKSktAssistantConic::GetPossibleConicData(const double pos[2], int count, double* points) const
{
    if (!pos || !points)
        return AssertOnPointer();
    Conditions conic;
    if (const HRESULT result = GetConicData(conic); FAILED(result))
        return result;
    if (!Complete(conic, _CurrentGP, Vec2(pos)))
        return E_FAIL;

    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    return factory->ComputeConicPoints(count, conic.excentricity ? &*conic.excentricity : nullptr,
                                       DataOrNull(conic.start), DataOrNull(conic.end), DataOrNull(conic.p3),
                                       DataOrNull(conic.p4), DataOrNull(conic.p5), DataOrNull(conic.startTangent),
                                       DataOrNull(conic.endTangent), points);
}

ZUKSktAssistantConic::Construction ZUKSktAssistantConic::GetAssistantConicPoints() const
{
    // While the corner is being placed, both tangents count as present even before it has a
    // position.
    const auto hasTangent = [this](int gp)
    { return _CurrentGP == CornerGP || (_CurrentGP >= EndGP && (Grip(gp).pos || Grip(CornerGP).pos)); };

    return {.start = _Start.pos,
            .end = _End.pos,
            .p3 = Grip(P3GP).pos,
            .p4 = Grip(P4GP).pos,
            .startTangentPoint = Grip(StartTangentGP).pos,
            .endTangentPoint = Grip(EndTangentGP).pos,
            .corner = Corner(),
            .hasStartTangent = hasTangent(StartTangentGP),
            .hasEndTangent = hasTangent(EndTangentGP),
            .currentGP = _CurrentGP};
}
