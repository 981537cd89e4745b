# A typed angle meets an arc between its ends only; beyond them, it meets the arc's circle.
view 80 80 100
arc A 100 80 20 90 180
draw line
click 50 50
type Angle_Value 30
move 86 94.5      #= at 83.191 69.163 parameter on-support:A
type Angle_Value 50
move 86 94        #= at 89.409 96.965 parameter on-curve:A
click 86 94       #= at 89.409 96.965 parameter on-curve:A
#= line * 50 50 89.409 96.965
#= constraints angle on
