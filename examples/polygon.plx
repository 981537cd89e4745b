# A hexagonal nut: the second click is a corner, and the third, a sixth of a turn further, chooses the sides.
view 50 50 120
draw polygon
click 50 50
click 80 50.3   #= at 80 50 internal
move 63 70
snapshot polygon
click 63 70

draw circle
click 50.3 49.8 #= at 50 50 coincident
click 62 59
#= point * 35 75.981
