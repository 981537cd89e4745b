# A dragged curve keeps only the tangency of a combined candidate: the other part placed the pointer, not the curve.
line L 10 10 40 10
circle K 50 50 10
line M 0 0 30 60
drag L 20 10
move 20 38
move 20 39.5      #= at 20 40 on-curve:M tangent:K
drop
#= line L 10 40 40 40
#= constraints tangent
