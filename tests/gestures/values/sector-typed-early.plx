# A sector typed before the first click places the arc's end, and stays beyond a half turn.
view 101 101 200
draw arc
move 40 60
type SectorAngle_Value 270
click 50 50 free
click 70 50 free
#= arc * 50 50 20 0 270
#= constraints angle
