# A typed radius holds: a line that only nearly touches the circle of that radius gives no vertex on both, so the
# vertex stays on that circle and the polygon keeps the radius that was typed.
view 0 0 200
line L 27.312 -7.3254 7.312 27.3156
draw polygon
click 0 0
type Radius_Value 20
click 17.1 9.8       #= at 17.3205 10 parameter normal:L
click 14 24
#= circle c1 0 0 20 centre=origin construction
#= constraint radius c1 20
