# A typed radius holds the vertex on its circle, and the polygon keeps it. A line that nearly touches that circle meets
# it at its true crossing, so the vertex lies on both.
view 0 0 200
line L 27.312 -7.3254 7.312 27.3156
draw polygon
click 0 0
type Radius_Value 20
click 17.1 9.8       #= at 17.6253 9.4524 parameter on-curve:L
click 14 24
#= circle c1 0 0 20 centre=origin construction
#= constraint radius c1 20
#= constraint on p1 L
