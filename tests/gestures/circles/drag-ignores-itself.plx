# A dragged element does not snap to where it has just been, and can be picked again once dropped.
view 101 101 200
point P 20 20
line L 100 30 160 30
circle C 60 130 20
drag P 20 20
move 20.6 20.7    #= at 20.6 20.7 free
drop
drag L 115 30
move 115 30.6     #= at 115 30.6 free
drop
drag C 72 146
move 72.3 146.4   #= at 72.3 146.4 free
drop
draw point
move 20.9 20.4    #= at 20.6 20.7 coincident:P
move 115 31       #= at 115 30.6 on-curve:L
move 72.6 146.8   #= at 72.3 146.4 on-curve:C
#= constraints
