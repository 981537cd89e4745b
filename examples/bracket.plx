# An angle bracket, clicked as sloppily as a hand would click it. It comes out closed, square and constrained.
view 65 45 120
set grid 20 4

# The foot. A line that is nearly level becomes level, and the next starts on its end.
draw line
click 20 15
move 100 15.5
snapshot 1-level
click 100 15.5     #= at 100 15 internal

draw line
click 100.4 15.3   #= at 100 15 coincident
click 100.5 35     #= at 100 35

draw line
click 99.7 35.3    #= at 100 35 coincident
click 55 35.4      #= at 55 35

# The inner corner is rounded: the arc leaves the last line along it, and stops at a quarter turn.
draw tangent-arc l3
move 45.3 45.3
snapshot 2-corner
click 45.3 45.3    #= at 45 45 internal

# The upright. Its top stops above the very first point, so the last side is square too.
draw line
click 45.3 44.8    #= at 45 45 coincident
click 45.4 75      #= at 45 75

draw line
click 45.2 75.3    #= at 45 75 coincident
move 20.4 75.4
snapshot 3-aligned
click 20.4 75.4    #= at 20 75

draw line
click 19.7 74.8    #= at 20 75 coincident
click 20.3 15.4    #= at 20 15

# A hole in each leg. The first is typed, place and size; the second copies its radius from the menu.
draw circle
type Radius_Value 5
type UEditor 85
type VEditor 25    #= at 85 25

draw circle
menu 88 29
choose ParamSub/LenRadCopy.Radius
click 32.5 62 free

# A counterbore around the second.
draw circle
click 32.9 62.3    #= at 32.5 62 coincident
click 37.3 68.4

# A guide from the corner that just touches the first hole, and stops level with the foot.
draw line
click 20.3 15.3    #= at 20 15 coincident
move 106 35.2      #= at 105.901 35 tangent:c2 on-support:l3
snapshot 4-tangent
cancel
