# An arc of a parabola by its focus, its apex and its two ends. The apex stops where the curve touches the wall.
view 60 50 140
line Wall 10 40 50 0

draw parabola
click 50 50
move 24.8 50.2
snapshot parabola-apex
click 24.8 50.2      #= at 25 50 tangent:Wall
click 34 20
move 41 90
snapshot parabola-ends
click 41 90

#= parabola * 25 50 50 50 34 20 41 90 start=* end=*
#= constraints tangent
