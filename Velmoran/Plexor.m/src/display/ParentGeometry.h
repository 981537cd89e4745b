/// Reading the elements that a candidate ties together. An access of a shape answers every geometry interface, so only
/// the data call tells what kind of geometry an element is.
#pragma once

#include "constraints/queries/ElementGeometry.h"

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

// One name for every kind, for the code that is the same for all. Nothing is read from a null element.
inline Reading<Line2> Read(QVDLine2D* line)
{
    return ReadLine(line);
}

inline Reading<Circle2> Read(QVDCircle2D* circle)
{
    return ReadCircle(circle);
}

std::optional<CentralConic> Read(QVDEllipse2D* ellipse);
std::optional<CentralConic> Read(ZUKI2DHyperbola* hyperbola);
std::optional<Parabola> Read(ZUKI2DParabola* parabola);

/// The interface, provided that the element really is of that kind.
template <class Interface>
ZUKHandle<Interface> As(IUnknown* element)
{
    ZUKHandle<Interface> geometry = ZUKQuery<Interface>(element);
    return Read(geometry.Get()) ? geometry : nullptr;
}

} // namespace plexor::parent
