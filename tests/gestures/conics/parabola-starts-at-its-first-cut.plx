# The first end is clicked exactly where the new parabola happens to stop, as the grid makes likely.
view 101 101 200
set snap on
draw parabola
click 80 50
click 70 50
click 110 90
move 112 10
click 112 10
#= parabola pa1 70 50 80 50 110 90 110 10
