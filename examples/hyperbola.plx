# An arc of a hyperbola by its focus, its centre, its apex and its two ends. The apex slides on the axis, and the ends
# on the curve.
view 60 50 140

draw hyperbola
click 60 50
click 35 50
move 55 53
snapshot hyperbola-apex
click 55 53        #= at 55 50 parameter
click 87 14        #= at 87 14 parameter
move 87 86
snapshot hyperbola-ends
click 87 86        #= at 87 86

#= hyperbola * 35 50 20 15 0 87 14 87 86 start=* end=*
