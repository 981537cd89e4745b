/// Reading the elements that a candidate ties together. An access of a shape answers every geometry interface, so only
/// the data call tells what kind of geometry an element is.
#pragma once

#include "geometry/Planar.h"

#include <QVDCircle2D.h>
#include <QVDCurve2D.h>
#include <QVDEllipse2D.h>
#include <QVDLine2D.h>
#include <QVDPoint2D.h>
#include <ZUKI2DHyperbola.h>
#include <ZUKI2DParabola.h>

namespace plexor::parent
{

/// An ellipse or a hyperbola.
struct CentralConic
{
    Vec2 centre;
    double angle = 0; ///< of the axis
    double along = 0; ///< the semi-axes
    double across = 0;
};

struct Parabola
{
    Vec2 apex;
    Vec2 focus;
};

struct Ends
{
    Vec2 start;
    Vec2 end;
};

/// No value for a null element, or one that gives no usable data.
std::optional<Vec2> Read(QVDPoint2D* point);
std::optional<Line2> Read(QVDLine2D* line);
std::optional<Circle2> Read(QVDCircle2D* circle);
std::optional<CentralConic> Read(QVDEllipse2D* ellipse);
std::optional<CentralConic> Read(ZUKI2DHyperbola* hyperbola);
std::optional<Parabola> Read(ZUKI2DParabola* parabola);
std::optional<Ends> ReadEnds(IUnknown* curve);

template <class Interface>
auto ReadAs(IUnknown* element)
{
    return Read(ZUKQuery<Interface>(element).Get());
}

/// The interface, provided that the element really is of that kind.
template <class Interface>
ZUKHandle<Interface> As(IUnknown* element)
{
    ZUKHandle<Interface> geometry = ZUKQuery<Interface>(element);
    return Read(geometry.Get()) ? geometry : nullptr;
}

} // namespace plexor::parent
