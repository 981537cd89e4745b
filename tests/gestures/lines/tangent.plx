# A line is drawn past a circle and touches it.
view 101 101 200
circle C 100 50 30
draw line
click 50 50 free
click 145.7 122.4 #= at 146 122 tangent:C
#= constraint tangent l1 C
#= constraints tangent
