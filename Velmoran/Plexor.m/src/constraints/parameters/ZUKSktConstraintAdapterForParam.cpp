/*
 * Stands in for a parameter by asking the shape for positions. The constructor turns the value
 * into a grip point once, and keeps the base's position if the shape cannot; later UpdatePosition
 * lets the shape accept or correct each pointer position.
 */
#include "constraints/parameters/ZUKSktConstraintAdapterForParam.h"

#include "Assertions.h"
#include "geometry/Planar.h"

#include <ZUKISktComplexParamGeometry.h>

using namespace plexor;

ZUKSktConstraintAdapterForParam::ZUKSktConstraintAdapterForParam(ZUKISktParameter* param, double value,
                                                                 ZUKISktComplexParamGeometry* geometry)
    : _Param(param), _Geometry(geometry)
{
    ZUKSktBaseConstraint::Unactivate();
    Vec2 position;
    if (_Geometry && _Geometry->GetPosFromParamValue(_Param, value, position.data()) == S_OK)
        _Position = position;
}

ZUKSktConstraintAdapterForParam::~ZUKSktConstraintAdapterForParam() = default;

HRESULT ZUKSktConstraintAdapterForParam::GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const
{
    ZUKHandOver(parent, nullptr);
    ZUKHandOver(third, nullptr);
    return _Param ? _Param->GetElement(element) : AssertOnPointer();
}

HRESULT ZUKSktConstraintAdapterForParam::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    if (!_Geometry)
        return AssertOnPointer();
    Vec2 corrected;
    // S_OK means that the pointer suits the parameter as it is, S_FALSE that the corrected point
    // must be used instead; any other result is passed on without a move.
    const HRESULT result = _Geometry->UpdatePosForParam(_Param, pointer.data(), corrected.data());
    if (result == S_OK)
        return Coincide(pointer, _Position) ? S_FALSE : MoveTo(pointer);
    return result == S_FALSE ? MoveTo(corrected) : result;
}
