# A command that makes its own line gets the same help: a start on a curve, a direction, a shared end.
view 101 101 200
line A 10 20 110 120
point Q 150 80
draw plain-line
click 30.3 39.7   #= at 30 40 on-curve:A
move 30.0001 40   #= at none
move 5 70 free
click 80 40.5     #= at 80 40 internal
draw plain-line
click 80.3 40.2   #= at 80 40 coincident:p2
move 120 65
click 150.4 80.3  #= at 150 80 coincident:Q
#= line l1 30 40 80 40 start=p1 end=p2
#= line l2 80 40 150 80 start=p2 end=Q
#= no point p3
#= constraints on horizontal
