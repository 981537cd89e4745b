# A sector typed at the last grip point pins the end there.
view 101 101 200
draw arc
click 50 50 free
click 70 50 free
move 66 62 free
type SectorAngle_Value 90    #= at 50 70
click 66 62 free             #= at 50 70
#= arc * 50 50 20 0 90
#= constraints angle
