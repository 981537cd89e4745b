# A line becomes perpendicular to a distant one.
view 101 101 200
line A 20 20 60 50
draw line
click 150 110
click 120.4 150.3 #= at 120 150 perpendicular:A
#= constraint perpendicular l1 A
#= constraints perpendicular
