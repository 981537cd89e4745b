# With its start clicked and its sector typed, an arc is settled: neither a curve near its end nor the grid changes the radius.
view 101 101 200
line E0 20 70.3 80 70.3
draw arc
click 50 50 free
click 70 50 free
type SectorAngle_Value 90
click 50.1 70.2
set snap on
draw arc
click 150 150
click 173 150 free
type SectorAngle_Value 60
click 161 170
#= arc c1 50 50 20 0 90
#= arc c2 150 150 23 0 60
