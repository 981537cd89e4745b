# Without internal detection a line stays as it was clicked.
view 101 101 200
set detect-internal off
draw line
click 20 20
click 60 20.7     #= at 60 20.7 free
#= constraints
