/*
 * Holds what points and curves have in common beyond being elements: late type, element type,
 * diagnostic and transient state. The constructor picks the late type from the kind, and
 * MakeBuiltIn replaces it for built-in geometry. Changes made through SetEltType and SetDiagnostic
 * are reported by NotifyModified, but only the element type goes into the journal.
 */
#include "sketch/standin/SketchGeometry.h"

#include "sketch/standin/LateTypes.h"
#include "sketch/standin/Sketch.h"

using namespace plexor;

namespace
{

/// By GeometryKind.
constexpr std::array LateTypes = {&late_type::point,    &late_type::line,      &late_type::circle, &late_type::ellipse,
                                  &late_type::parabola, &late_type::hyperbola, &late_type::conic,  &late_type::spline};

int IsTransientGeometry(IUnknown* geometry)
{
    return ZUKSysDynamicCast<SketchGeometry>(geometry)->IsTransient();
}

unsigned char FlagOf(ZUK2DEltType kind)
{
    switch (kind)
    {
    case ZUK2DEltType::Geometry:
        return EltType_GEOM;
    case ZUK2DEltType::Construction:
        return EltType_CONSTRUCTION;
    case ZUK2DEltType::Axis:
        return EltType_AXIS;
    }
    // Reached by a value outside the enumeration; SetEltType takes 0 as the sign to refuse it.
    return 0;
}

} // namespace

ZUK_IMPLEMENTS(SketchGeometry, ZUKI2DWFGeometry);
ZUK_IMPLEMENTS(SketchGeometry, ZUKI2DProperties);
ZUK_IMPLEMENTS(SketchGeometry, ZUKI2DCstDiagnostic);
ZUK_IMPLEMENTS_IF(SketchGeometry, ZUKISktTransientGeom2D, IsTransientGeometry);

SketchGeometry::SketchGeometry(GeometryKind kind) : _Kind(kind)
{
    // The table follows the order of GeometryKind, so a new kind needs an entry at the same place;
    // at() throws when the index is past the end.
    SetLateType(*LateTypes.at(static_cast<size_t>(kind)));
}

void SketchGeometry::MakeBuiltIn(const ZUKMetaClass& lateType)
{
    SetLateType(lateType);
    _BuiltIn = true;
    // Set directly, because SetEltType refuses built-in geometry.
    _EltType = _Kind == GeometryKind::Line ? ZUK2DEltType::Axis : ZUK2DEltType::Geometry;
}

void SketchGeometry::SetDiagnostic(ZUKSktDiagnosticState state)
{
    if (std::exchange(_Diagnostic, state) != state)
        NotifyModified();
}

HRESULT SketchGeometry::GetEltType(unsigned char* flags)
{
    if (!flags)
        return E_INVALIDARG;
    *flags = FlagOf(_EltType) | (_BuiltIn ? EltType_NOMODIFY : 0);
    return S_OK;
}

HRESULT SketchGeometry::GetEltType(ZUK2DEltType* kind)
{
    if (!kind)
        return E_INVALIDARG;
    *kind = _EltType;
    return S_OK;
}

HRESULT SketchGeometry::SetEltType(ZUK2DEltType kind)
{
    if (_BuiltIn || FlagOf(kind) == 0)
        return E_FAIL;
    if (kind == _EltType)
        return S_OK;

    // Recorded while _EltType still holds the old value. The handle keeps the geometry alive as
    // long as the entry, and undoing goes through SetEltType again, so listeners hear of it too.
    if (Sketch* sketch = GetOwner())
        sketch->GetJournal().Record([self = ZUKHandle(this), before = _EltType] { self->SetEltType(before); });
    _EltType = kind;
    NotifyModified();
    return S_OK;
}

HRESULT SketchGeometry::GetDiagnostic(ZUKSktDiagnosticState* state)
{
    if (!state)
        return E_INVALIDARG;
    *state = _Diagnostic;
    return S_OK;
}

HRESULT SketchGeometry::GetSketch(const IID& iid, IUnknown** sketch)
{
    return SketchElement::GetSketch(iid, sketch);
}

ZUKTransientState SketchGeometry::GetTransientState()
{
    return _TransientState;
}
