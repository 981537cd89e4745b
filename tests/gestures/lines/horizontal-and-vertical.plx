# A nearly horizontal or vertical line is made exactly so.
view 101 101 200
draw line
click 20 20
click 60 20.7     #= at 60 20 internal
draw line
click 100 50
click 99.3 90     #= at 100 90 internal
#= line * 20 20 60 20 start=* end=*
#= line * 100 50 100 90
#= constraints horizontal vertical
