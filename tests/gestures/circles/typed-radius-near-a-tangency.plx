# Through two points, a typed radius fixes the circle. A circle through the same points that touches another crosses it
# there only, though it runs within the resolution of it between them: the click stays on the typed circle, far from
# the chord, and makes no tangency that the circle does not have.
view 283.865 126.746 40
circle D 286.883810842 124.077617814 4.583
draw circle-3
click 289.887171385 130.251009999
click 289.511935059 131.202021722
type Radius_Value 38
click 269.454137074 130.508798839   #= at 282.4712 142.3437 parameter
#= circle c1 254.3548 116.7807 38 centre=*
#= constraints radius
