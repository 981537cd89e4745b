# The ends of a line land on an ellipse and on a spline.
view 101 101 200
ellipse E 50 50 30 15 20
spline S 120 100 140 130 170 140 190 120
draw line
click 61.1 67.7   #= at * * on-curve:E
click 140.3 129.6 #= at * * on-curve:S
#= constraint on * E
#= constraint on * S
#= constraints on on
