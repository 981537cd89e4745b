# A typed radius gives the circle on the pointer's side of the chord.
view 101 101 200
draw circle-3
click 40 50 free
click 100 50 free
move 72 130 free
type Radius_Value 50
click 70 150 free
#= circle * 70 90 50
#= constraints radius
