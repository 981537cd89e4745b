# A horizontal or vertical line shifts until it touches a circle or passes through a point.
view 101 101 200
circle C 60 60 20
point P 130 150
draw horizontal-line
click 170 80.6    #= at 170 80 tangent:C
draw vertical-line
click 130.5 20    #= at 130 20
#= constraint tangent l1 C
#= constraint horizontal l1
#= constraint vertical l2
