/*
 * Holds the point at a radius from a given centre, and for a circle tangent to a model circle lets
 * that radius switch between two values as the pointer moves. The centre is set at construction;
 * the tangent update settles the radius first and then passes the pointer to the inherited update.
 */
#include "constraints/ZUKSktCircularConstraint.h"

#include "constraints/queries/ElementGeometry.h"

using namespace plexor;

ZUKSktCircularConstraint::ZUKSktCircularConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                                   const ZUKMathPoint2D& position, const double centre[2],
                                                   double radius)
    : ZUKSktBasicDirectionConstraint(access, parent, kind, position), _Circle{Required(centre), radius}
{
}

HRESULT ZUKSktCircularConstraint::GetCircleData(double centre[2], double* radius) const
{
    Store(centre, _Circle.centre);
    Store(radius, _Circle.radius);
    return S_OK;
}

ZUKSktTangencyCirCirCst::ZUKSktTangencyCirCirCst(IUnknown* access, IUnknown* parent, const ZUKMathPoint2D& position,
                                                 const double centre[2], double radius)
    : ZUKSktCircularConstraint(access, parent, ZUKSktConstraintType::Tangent, position, centre, radius)
{
}

HRESULT ZUKSktTangencyCirCirCst::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    const auto model = ReadCircle(_Relation.parent);
    const auto pending = ReadCircle(_Relation.access);
    if (FAILED(model.result) || FAILED(pending.result))
        return FAILED(model.result) ? model.result : pending.result;

    // Between the two loci it keeps to the one that it is on.
    if (model && pending)
    {
        // With a model radius of 10 and a pending one of 3, the centre runs at 7 (touching inside)
        // or at 13 (touching outside). From 13 it drops to 7 once the pointer is nearer than 7,
        // and from 7 it returns to 13 once the pointer is beyond 13.
        const double distance = Distance(pointer, model->centre);
        const double inner = std::abs(model->radius - pending->radius);
        const double outer = model->radius + pending->radius;
        if (_Circle.radius > model->radius && distance < inner)
            _Circle.radius = inner;
        else if (distance > outer)
            _Circle.radius = outer;
    }
    return ZUKSktCircularConstraint::UpdatePosition(pointer);
}
