# A dragged point keeps no alignment, and a dragged curve nothing but a tangency.
view 101 101 200
point P 10 10
point Q 30 120
line L 100 20 160 20
circle C 130 80 20
drag P 10 10
move 70 119
move 70 119.5     #= at 70 120 align-horizontal:Q
drop
drag L 130 20
move 130 59
move 130 59.5
drop
#= point P 70 120
#= line L 100 60 160 60
#= constraints tangent
