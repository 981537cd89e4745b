# What an arc offers a point. A full circle has no end.
view 101 101 200
arc A 60 60 25 0 90
circle C 150 150 20
draw point
move 85.4 60.3    #= at 85 60 end-point:A
move 75.3 80.4    #= at 75 80 on-curve:A
move 44.7 39.6    #= at 45 40 on-support:A
move 60.5 120     #= at 60 120 align-vertical:A
move 120 59.5     #= at 120 60 align-horizontal:A
move 170.5 150    #= at 170 150 on-curve:C
set detect-alignment off
move 60.5 121     #= at 60.5 121 free
click 60.5 60.5   #= at 60 60 coincident:A
#= constraints concentric
