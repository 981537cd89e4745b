# An arc of a parabola by its focus, its apex and its two ends. The apex stops where the curve touches the wall.
view 60 50 140
line Wall 10 40 50 0

draw parabola
click 50 50
move 25.3 49
snapshot parabola-apex
click 25.3 49      #= at * * tangent:Wall
click 50 0
move 50 100
snapshot parabola-ends
click 50 100

#= constraints tangent
