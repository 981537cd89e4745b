# An angle bracket, clicked as sloppily as a hand would click it. It comes out closed, square and constrained.
view 60 45 160

# The foot. A line that is nearly level becomes level, and the next starts on its end.
draw line
click 20 15
click 100 15.5     #= at 100 15 internal

draw line
click 100.4 15.3   #= at 100 15 coincident
click 100.5 35     #= at 100 35

draw line
click 99.7 35.3    #= at 100 35 coincident
click 55 35.4      #= at 55 35

# The inner corner is rounded: the arc leaves the last line along it, and stops at a quarter turn.
draw tangent-arc l3
click 45.3 45.3    #= at 45 45 internal

# The upright. Its top stops above the very first point, so the last side is square too.
draw line
click 45.3 44.8    #= at 45 45 coincident
click 45.4 75      #= at 45 75

draw line
click 45.2 75.3    #= at 45 75 coincident
click 20.4 75.4    #= at 20 75

draw line
click 19.7 74.8    #= at 20 75 coincident
click 20.3 15.4    #= at 20 15

# A hole in each leg, and a counterbore around the second.
draw circle
click 85 25
click 88 29

draw circle
click 32.5 62
click 35.5 66

draw circle
click 32.9 62.3    #= at 32.5 62 coincident
click 37.3 68.4
