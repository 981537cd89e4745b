/*
 * Checks that a constraint kind fits its number of parents, and snaps a cursor to the nearest step
 * of a fan of lines turned about a centre. The two functions share no state.
 */
#include <ZUKSketchingElementToolbox.h>

#include "geometry/Planar.h"

#include <ZUKLog.h>

using namespace plexor;

namespace
{

bool Complies(ZUKSktConstraintType kind, int parents)
{
    using Kind = ZUKSktConstraintType;
    // These two kinds concern the shape by itself and take exactly one parent.
    const bool shapeAlone = kind == Kind::Parameter || kind == Kind::Internal;
    switch (parents)
    {
    case 0:
        return kind == Kind::None;
    case 1:
        // Relies on the order of the enumerators: those from OnReferenceLine to Coincident are
        // refused with a single parent.
        return shapeAlone || kind < Kind::OnReferenceLine || kind > Kind::Coincident;
    case 2:
        return !shapeAlone && kind != Kind::None;
    default:
        return false;
    }
}

} // namespace

HRESULT ZUKSketchingElementToolbox::CheckTypeAndParentCompliance(const ZUKSktConstraintType& kind, IUnknown* p1,
                                                                 IUnknown* p2, IUnknown* p3)
{
    if (Complies(kind, (p1 ? 1 : 0) + (p2 ? 1 : 0) + (p3 ? 1 : 0)))
        return S_OK;

    ZUKSysLogAbend(">> VISTREL FATAL ERROR : Constraint type and parents definition are not compliant. <<\n");
    return E_INVALIDARG;
}

double ZUKSketchingElementToolbox::SnapOnRotatedLine(const double centre[2], const double refDir[2],
                                                     const double cursor[2], double tolerance, double* projected,
                                                     unsigned int steps, double maxAngle)
{
    // The negated comparisons also reject NaN.
    if (!centre || !refDir || !cursor || !(maxAngle <= ZUKPI) || !(Norm2(Vec2(refDir)) > 0))
        return 0;

    const Vec2 reference = Normalized(Vec2(refDir));
    for (unsigned int step = 0; step < steps; ++step)
    {
        // Three steps up to 90 degrees try 30, 60 and 90. The unturned line is left out, so 0 can
        // stand for no snap.
        const double angle = (step + 1) * (maxAngle / steps);
        const Line2 line{Vec2(centre), Rotated(reference, angle)};
        if (line.DistanceTo(Vec2(cursor)) < tolerance)
        {
            Store(projected, line.Foot(Vec2(cursor)));
            return angle;
        }
    }
    return 0;
}
