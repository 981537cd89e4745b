# A line becomes parallel to a distant one.
view 101 101 200
line A 20 20 60 50
draw line
click 100 110
click 139.7 140.4 #= at 140 140 parallel:A
#= constraint parallel l1 A
#= constraints parallel
