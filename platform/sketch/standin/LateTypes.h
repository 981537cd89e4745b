/// The late types of the sketch's components: the names by which other libraries extend them.
#pragma once

#include <ZUKMetaClass.h>

namespace plexor::late_type
{

inline constinit ZUKMetaClass sketch("Sketch");
// A child stores the address of its parent, so the parent has to be declared above it.
inline constinit ZUKMetaClass partSketch("PRTSketch", &sketch);

inline constinit ZUKMetaClass element("SketchElement");
inline constinit ZUKMetaClass constraint("2DConstraint", &element);

inline constinit ZUKMetaClass geometry("2DGeometry", &element);
inline constinit ZUKMetaClass point("2DPoint", &geometry);
inline constinit ZUKMetaClass line("2DLine", &geometry);
inline constinit ZUKMetaClass circle("2DCircle", &geometry);
inline constinit ZUKMetaClass ellipse("2DEllipse", &geometry);
inline constinit ZUKMetaClass parabola("2DParabola", &geometry);
inline constinit ZUKMetaClass hyperbola("2DHyperbola", &geometry);
inline constinit ZUKMetaClass conic("2DConicCurve", &geometry);
inline constinit ZUKMetaClass spline("2DSplineCurve", &geometry);

// The parents match what the Sketch constructor builds: a point for the origin, lines for both
// axes.
inline constinit ZUKMetaClass origin("2DAxis_Origin", &point);
inline constinit ZUKMetaClass hAxis("2DAxis_HDirection", &line);
inline constinit ZUKMetaClass vAxis("2DAxis_VDirection", &line);

// Its parent is the element, not the geometry, so a line that takes this late type no longer
// descends from 2DLine or 2DGeometry here.
inline constinit ZUKMetaClass transient("Imported3DGeometry", &element);

} // namespace plexor::late_type
