# A typed sector ends the arc at its start point, in either sense.
view 101 101 200
draw arc
click 50 50
move 70 50
type SectorAngle_Value 270
click 70 50 free
draw arc
click 150 150
move 170 150
type SectorAngle_Value -90
click 170 150 free
#= arc c1 50 50 20 0 270
#= arc c2 150 150 20 270 360
