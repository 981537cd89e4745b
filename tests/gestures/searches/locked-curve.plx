# A locked curve that is still under the pointer does not combine with itself: the point is put on it once.
view 101 101 200
ellipse E 60 60 40 20 0
set detect-alignment off
draw point
move 60 80.5         #= at 60 80 on-curve:E
move 60 80.3 lock    #= at 60 80 on-curve:E
click 60 80.3 lock   #= at 60 80 on-curve:E
#= constraints on
