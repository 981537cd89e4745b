#pragma once

#include "sketch/standin/Curve.h"
#include "sketch/standin/SketchElement.h"

#include <ZUKI2DCstDiagnostic.h>
#include <ZUKI2DProperties.h>
#include <ZUKI2DWFGeometry.h>
#include <ZUKISktTransientGeom2D.h>

namespace plexor
{

class SketchConstraint;

/// Arcs are circles, and the two axes are lines.
enum class GeometryKind : std::uint8_t
{
    Point,
    Line,
    Circle,
    Ellipse,
    Parabola,
    Hyperbola,
    Conic,
    Spline
};

/// A point or a curve of a sketch.
class ZUK_EXPORT SketchGeometry : public SketchElement,
                                  public ZUKI2DWFGeometry,
                                  public ZUKI2DProperties,
                                  public ZUKI2DCstDiagnostic,
                                  public ZUKISktTransientGeom2D
{
    ZUK_CLASS(SketchGeometry, SketchElement);

public:
    GeometryKind GetKind() const { return _Kind; }

    /// Kept up to date, so it costs nothing.
    virtual Box GetBox() const = 0;

    /// To the point, or to the curve between its ends.
    virtual double GetDistance(Vec2 position) const = 0;

    /// The origin or one of the two axes, which can neither change nor leave the sketch.
    bool IsBuiltIn() const { return _BuiltIn; }

    bool IsConstruction() const { return _EltType == ZUK2DEltType::Construction; }
    void SetDiagnostic(ZUKSktDiagnosticState state);

    /// The constraints that have this among their parents.
    const std::vector<SketchConstraint*>& GetConstraints() const { return _Constraints; }

    /// Only transient geometry answers `ZUKISktTransientGeom2D`, and it alone does not answer `ZUKISketchElement`.
    bool IsTransient() const { return _Transient; }
    void SetTransientState(ZUKTransientState state) { _TransientState = state; }

    HRESULT GetEltType(unsigned char* flags) override;
    HRESULT GetEltType(ZUK2DEltType* kind) override;
    HRESULT SetEltType(ZUK2DEltType kind) override;
    HRESULT GetDiagnostic(ZUKSktDiagnosticState* state) override;
    HRESULT GetSketch(const IID& iid, IUnknown** sketch) override;
    ZUKTransientState GetTransientState() override;

protected:
    explicit SketchGeometry(GeometryKind kind);

private:
    friend class Sketch;
    friend class SketchConstraint;

    void MakeBuiltIn(const ZUKMetaClass& lateType);

    GeometryKind _Kind;
    bool _BuiltIn = false;
    bool _Transient = false;
    ZUK2DEltType _EltType = ZUK2DEltType::Geometry;
    ZUKSktDiagnosticState _Diagnostic = ZUKSktDiagnosticState::None;
    ZUKTransientState _TransientState = ZUKTransientState::Offered;
    std::vector<SketchConstraint*> _Constraints;
};

} // namespace plexor
