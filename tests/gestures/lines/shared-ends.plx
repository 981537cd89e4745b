# A line between two points, and one from a bare end of a third line, share those ends.
view 101 101 200
point P 20 20
point Q 70 45
line A 140 90 160 130
draw line
click 20.4 20.3   #= at 20 20 coincident:P
click 69.6 45.5   #= at 70 45 coincident:Q
draw line
click 160.3 130.4 #= at 160 130 end-point:A
click 120 190 free
#= line l1 20 20 70 45 start=P end=Q
#= line A 140 90 160 130 end=p1
#= line l2 160 130 120 190 start=p1
#= constraints
