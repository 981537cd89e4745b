# A circle grows until it touches a line.
view 101 101 200
line A 10 20 150 20
draw circle
click 60 60 free
click 84.3 92.4   #= at 84 92 tangent:A
#= circle * 60 60 40 centre=*
#= constraint tangent c1 A
