# A typed radius holds: a line that only nearly touches the circle of that radius gives no point on both, so the
# point on the circle stays on it and the circle keeps the radius that was typed.
view 0 0 200
line L -30 19.99 90 19.99
draw arc
click 0 0
type Radius_Value 20
click 0.3 19.5       #= at 0 20 parameter on-support:v-axis
click -14 14
draw circle
click 60 0
type Radius_Value 20
click 60.3 19.5      #= at 60 20 parameter align-horizontal:p1

# Through two points with a typed radius, the third stays on a circle of that radius.
line M -30 -33.81 40 -33.81
draw circle-3
click 0 -30
click 20 -30
type Radius_Value 15
click 10.3 -33.5     #= at 10.3065 -33.8165 parameter

# A point chosen from the menu is not refused for the typed radius, which gives way to it.
view 200 0 200
line N 240 -10 240 30
draw arc
click 200 0 free
type Radius_Value 20
menu 239.5 5
choose Middle        #= at 240 10 middle:N
click 200 50
#= arc c1 0 0 20 * * start=* end=* centre=*
#= circle c2 60 0 20
#= circle c3 10 -18.8197 15
#= arc c4 200 0 41.2311 * * start=* end=* centre=*
