# A length typed before the click is that of the whole symmetric line.
view 101 101 200
draw symmetric-line
move 60 60
type Length_Value 40
type Angle_Value 90
click 60 60
#= line * 60 40 60 80
#= constraints length angle
