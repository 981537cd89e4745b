# A line starts in the middle of another.
view 101 101 200
line A 20 20 80 60
draw line
click 50.4 40.5   #= at 50 40 middle:A
click 130 150 free
#= constraint middle * A
#= constraints middle
