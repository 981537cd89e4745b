# Angles below zero or beyond a turn are wrapped. A sector of nothing gives no arc, and can be typed again.
view 101 101 200
draw line
click 10 10 free
move 40 50 free
type Angle_Value 450         #= at 10 50 parameter
type Angle_Value -360
type Length_Value 20         #= at 30 10 parameter parameter
draw arc
click 100 100 free
click 130 140 free
move 50 110 free
type SectorAngle_Value 360   #= at none
click 50 110 free            #= at none
type SectorAngle_Value 450   #= at 60 130 parameter
click 50 110 free
#= line * 10 10 30 10
#= arc * 100 100 50 53.130 143.130
