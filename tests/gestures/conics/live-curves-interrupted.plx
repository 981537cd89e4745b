# An interruption takes away a curve that was already in the sketch, with the points and constraints made for it.
view 60 50 140
line W 100 10 100 90
draw hyperbola
click 60 50 free
click 35 50 free
click 55 50
click 87 86
move 87 14
cancel
draw parabola
click 70 30 free
click 60 30 free
click 70 50
move 70 10
draw ellipse
click 70 30 free
click 100.3 40     #= at 100 40 on-curve:W
move 66 40
#= no hyperbola
#= no parabola
#= no ellipse
#= no point
#= no constraint
