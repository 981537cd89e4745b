/*
 * Extends the sketch with two factories, one for points and curves and one for constraints. The
 * wireframe methods turn raw coordinate pointers into vectors and hand them to the sketch, which
 * adds the element. Circles given by three points or by a tangent are first reduced to centre and
 * radius in AddTangentCircle. ComputeConicPoints is the exception: it samples a conic without
 * adding anything to the sketch.
 */
#include "sketch/standin/SketchExtension.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DWFFactory.h>

using namespace plexor;

namespace
{

/// Directions whose angle has a smaller sine give no circle.
constexpr double SmallestSine = 1e-12;

/// A missing argument becomes a position that nothing accepts.
Vec2 Required(const double* coords)
{
    // Not a number makes every ordered comparison false, so a check on these coordinates has to
    // reject on false, as AddTangentCircle does.
    return coords ? Vec2(coords) : Vec2(std::nan(""), std::nan(""));
}

std::optional<Vec2> Optional(const double* coords)
{
    return coords ? std::optional(Vec2(coords)) : std::nullopt;
}

ConicConditions GatherConditions(const double* excentricity, const double* start, const double* end, const double* p3,
                                 const double* p4, const double* p5, const double* startTangent,
                                 const double* endTangent)
{
    // Both ends are mandatory, while the tangents, the three further points and the excentricity
    // stay absent when null, so the receiver can tell which conditions were given.
    return {Required(start),
            Required(end),
            Optional(startTangent),
            Optional(endTangent),
            {Optional(p3), Optional(p4), Optional(p5)},
            excentricity ? std::optional(*excentricity) : std::nullopt};
}

/// The circle that leaves `start` along `tangent` and goes through `end`, or just that piece of it.
SketchCircle* AddTangentCircle(Sketch& sketch, Vec2 start, Vec2 tangent, Vec2 end, bool arc)
{
    const Vec2 chord = end - start;
    const double turn = Cross(tangent, chord);
    // The cross product is the sine times both lengths, so the test depends on the angle and not
    // on scale. Written as a negated greater-than, it also turns down zero vectors and not a
    // number.
    if (!(std::abs(turn) > SmallestSine * Norm(tangent) * Norm(chord)))
        return nullptr;

    // The centre lies on the normal at the start, equally far from both ends, which fixes the
    // distance along it; the tangent's length cancels out. With start (0, 0), tangent (1, 0) and
    // end (1, 1), the squared chord is 2 and turn is 1, so the centre is (0, 1) and the radius 1.
    const Vec2 toCentre = Perpendicular(tangent) * (Norm2(chord) / (2 * turn));
    if (!arc)
        return sketch.AddCircle(start + toCentre, Norm(toCentre));
    const double from = AngleOf(-toCentre);
    const double to = AngleOf(chord - toCentre);
    // A positive turn means that the circle is followed counter-clockwise from start to end. For a
    // negative one the ends swap, so that the arc still covers the piece that leaves along the
    // tangent.
    return sketch.AddArc(start + toCentre, Norm(toCentre), turn > 0 ? from : to, turn > 0 ? to : from);
}

class SketchWireframeFactory : public ZUKI2DWFFactory
{
    ZUK_CODE_EXTENSION(SketchWireframeFactory, ZUKBaseUnknown, "Sketch");

public:
    ZUKI2DPoint_var CreatePoint(const double position[2]) override
    {
        return SketchOf(this).AddPoint(Required(position));
    }

    ZUKI2DCurve_var CreateLine(const double start[2], const double end[2]) override
    {
        return SketchOf(this).AddLine(Required(start), Required(end));
    }

    ZUKI2DCurve_var CreateLineWithRange(const double origin[2], const double direction[2], double t0,
                                        double t1) override
    {
        return SketchOf(this).AddLine(Required(origin), Required(direction), t0, t1);
    }

    ZUKI2DCurve_var CreateCircle(const double centre[2], double radius) override
    {
        return SketchOf(this).AddCircle(Required(centre), radius);
    }

    ZUKI2DCurve_var CreateArc(const double centre[2], double radius, double startAngle, double endAngle) override
    {
        return SketchOf(this).AddArc(Required(centre), radius, startAngle, endAngle);
    }

    ZUKI2DCurve_var CreateCircleThroughPoints(const double first[2], const double second[2], const double third[2],
                                              bool arc) override
    {
        // Inversion about the first point turns the circle into a line, which runs along its tangent there.
        const Vec2 toSecond = Required(second) - Required(first);
        const Vec2 toThird = Required(third) - Required(first);
        // For (0, 0), (1, 1) and (0, 2) this is (0.5, 0.5) - (0, 0.5) = (0.5, 0). It points to the
        // second point's side, so the arc passes through that point on its way to the third.
        // Points in a line give a tangent parallel to the chord, for which AddTangentCircle
        // returns null.
        const Vec2 tangent = toSecond / Norm2(toSecond) - toThird / Norm2(toThird);
        return AddTangentCircle(SketchOf(this), Required(first), tangent, Required(third), arc);
    }

    ZUKI2DCurve_var CreateTangentCircle(const double start[2], const double tangent[2], const double end[2],
                                        bool arc) override
    {
        return AddTangentCircle(SketchOf(this), Required(start), Required(tangent), Required(end), arc);
    }

    ZUKI2DCurve_var CreateEllipse(const double centre[2], const double axis[2], double majorRadius,
                                  double minorRadius) override
    {
        return SketchOf(this).AddEllipse(Required(centre), Required(axis), majorRadius, minorRadius);
    }

    ZUKI2DCurve_var CreateParabola(const double apex[2], const double axis[2], double p) override
    {
        return SketchOf(this).AddParabola(Required(apex), Required(axis), p);
    }

    ZUKI2DCurve_var CreateHyperbola(const double centre[2], const double axis[2], double a, double b, double t0,
                                    double t1) override
    {
        return SketchOf(this).AddHyperbola(Required(centre), Required(axis), a, b, t0, t1);
    }

    ZUKI2DCurve_var CreateConic(const double* excentricity, const double* start, const double* end, const double* p3,
                                const double* p4, const double* p5, const double* startTangent,
                                const double* endTangent) override
    {
        return SketchOf(this).AddConic(
            GatherConditions(excentricity, start, end, p3, p4, p5, startTangent, endTangent));
    }

    HRESULT ComputeConicPoints(int count, const double* excentricity, const double* start, const double* end,
                               const double* p3, const double* p4, const double* p5, const double* startTangent,
                               const double* endTangent, double* points) override
    {
        // A single point would make the division by count - 1 below 0 / 0.
        if (count < 2 || !points)
            return E_INVALIDARG;
        const std::optional<Curve> conic =
            Curve::MakeConic(GatherConditions(excentricity, start, end, p3, p4, p5, startTangent, endTangent));
        if (!conic)
            return E_FAIL;

        // Steps are equal in the parameter, not in length, and include both ends: count 3 gives
        // the fractions 0, 0.5 and 1. The caller provides room for 2 * count doubles.
        for (int i = 0; i < count; ++i, points += 2)
            Store(points,
                  conic->At(std::lerp(conic->GetFirstParameter(), conic->GetLastParameter(), i / (count - 1.0))));
        return S_OK;
    }
};

class SketchConstraintFactory : public ZUKI2DConstraintFactory
{
    ZUK_CODE_EXTENSION(SketchConstraintFactory, ZUKBaseUnknown, "Sketch");

public:
    ZUKHandle<ZUKI2DConstraint> CreateConstraint(ZUKBaseUnknown* e1, const double*, ZUKBaseUnknown* e2, const double*,
                                                 ZUKBaseUnknown* e3, const double*, ZUKBaseUnknown* e4,
                                                 ZUK2DCstType type, int, int) override
    {
        auto* second = ZUKSysDynamicCast<SketchGeometry>(e2);
        // A second parent that is no geometry is refused here, because the cast alone would turn
        // it into null and make it look as if none had been given.
        if ((e2 && !second) || e3 || e4) // no type here has more than two parents
            return nullptr;
        return SketchOf(this).AddConstraint(type, ZUKSysDynamicCast<SketchGeometry>(e1), second);
    }
};

} // namespace

ZUK_IMPLEMENTS(SketchWireframeFactory, ZUKI2DWFFactory);
ZUK_IMPLEMENTS(SketchConstraintFactory, ZUKI2DConstraintFactory);
