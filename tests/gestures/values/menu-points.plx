# An item that fixes the point counts as a click.
view 101 101 200
line L 100 0 130 40
circle C 50 50 20
draw line
menu 106 8
choose Middle     #= at 115 20 middle:L
menu 62 66
choose Concentric #= at 50 50 coincident:C
draw point
menu 124 32
choose Limits     #= at 130 40 end-point:L
#= line l1 115 20 50 50
