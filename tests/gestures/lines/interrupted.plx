# An interrupted line leaves the sketch as it was.
view 101 101 200
line A 20 20 80 60
draw line
click 50.4 40.5   #= at 50 40 middle:A
move 120 40.5
cancel
#= no point
#= no line l1
#= constraints
