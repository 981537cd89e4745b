# A typed length holds the end on its circle around the start, and the line keeps it. A line that nearly touches that
# circle meets it at its true crossing, so the end lies on both.
view 0 0 200
line L 27.312 -7.3254 7.312 27.3156
draw line
click 0 0
type Length_Value 20
click 17.1 9.8       #= at 17.6253 9.4524 parameter on-curve:L
#= line l1 0 0 17.6253 9.4524 start=origin end=p1
#= constraints on length
