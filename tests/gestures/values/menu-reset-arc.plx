# The end of an arc stays on its circle, whatever the menu does.
view 101 101 200
line L 10 20 50 20
draw arc
click 100 100
click 130 140
menu 20 20
#= item Middle disabled
menu 40 180
#= item Reset disabled
type SectorAngle_Value 90 #= at 60 130 parameter
menu 40 180
choose Reset
click 40 180              #= at 70 140 parameter
#= arc c1 100 100 50
#= no constraint
