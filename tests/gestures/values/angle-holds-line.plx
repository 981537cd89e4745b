# A typed angle holds the end on its line, and is dimensioned from the horizontal axis.
view 101 101 200
draw line
click 20 20 free
move 60 30 free
type Angle_Value 45
click 70 50       #= at 60 60 parameter
#= line * 20 20 60 60
#= constraints angle
