# A typed length holds: a line that only nearly touches the circle of that length around the start gives no end on
# both, so the end stays at that length.
view 0 0 200
line L 27.312 -7.3254 7.312 27.3156
draw line
click 0 0
type Length_Value 20
click 17.1 9.8       #= at 17.3205 10 parameter normal:L
#= line l1 0 0 17.3205 10 start=origin
#= constraints length
