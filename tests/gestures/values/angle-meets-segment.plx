# A typed angle meets a segment between its ends only; beyond them, it meets the segment's support.
view 50 50 100
line L 0 80 100 80
draw line
click 50 50
type Angle_Value 30
move 60 79.5      #= at 101.962 80 parameter on-support:L
type Angle_Value 60
move 67 79.5      #= at 67.321 80 parameter on-curve:L
click 67 79.5     #= at 67.321 80 parameter on-curve:L
#= line * 50 50 67.321 80
#= constraints angle on
