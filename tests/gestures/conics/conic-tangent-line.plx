# The menu makes a line tangent to a conic.
view 50 40 140

draw conic-corner
click 10 10
click 90 10
click 50 70
click 50 40

draw line
click 5 40
menu 64 36.5
choose Tangent     #= at * 40 tangent:k1
click 64 39.5      #= at 64 40 tangent:k1

#= constraints tangent
