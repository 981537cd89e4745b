/*
 * Holds a candidate's line as an origin and a direction and gives it out through `GetLineData`.
 * The tangency variant first brings that line to the pointer's side of its model line, then lets
 * the base class update the position.
 */
#include "constraints/ZUKSktLineicConstraint.h"

#include "constraints/queries/ElementGeometry.h"

using namespace plexor;

ZUKSktLineicConstraint::ZUKSktLineicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                               const ZUKMathPoint2D& position, const double point[2],
                                               const double vector[2])
    : ZUKSktBasicDirectionConstraint(access, parent, kind, position), _Line{Required(point), Required(vector)}
{
}

HRESULT ZUKSktLineicConstraint::GetLineData(double point[2], double vector[2]) const
{
    Store(point, _Line.origin);
    Store(vector, _Line.dir);
    return S_OK;
}

ZUKSktTangencyLnCirCst::ZUKSktTangencyLnCirCst(IUnknown* access, IUnknown* parent, const ZUKMathPoint2D& position,
                                               const double point[2], const double vector[2])
    : ZUKSktLineicConstraint(access, parent, ZUKSktConstraintType::Tangent, position, point, vector)
{
}

HRESULT ZUKSktTangencyLnCirCst::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    if (_Relation.access && _Relation.parent)
    {
        const auto model = ReadLine(_Relation.parent);
        if (FAILED(model.result))
            return model.result;
        if (!ZUKQuery<QVDCircle2D>(_Relation.access))
            return E_NOINTERFACE;
        // Opposite signs mean that the pointer has crossed the model line. Only the origin is
        // mirrored, as the direction is parallel: with the x axis as model line, a pointer at (1,
        // -5) moves an origin at (3, 2) to (3, -2).
        if (model && model->SignedDistanceTo(pointer) * model->SignedDistanceTo(_Line.origin) < 0)
            _Line.origin = 2 * model->Foot(_Line.origin) - _Line.origin;
    }
    return ZUKSktLineicConstraint::UpdatePosition(pointer);
}
