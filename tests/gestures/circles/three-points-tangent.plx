# A circle through two points touches a line.
view 101 101 200
line A 10 50 190 50
draw circle-3
click 60 130 free
click 140 130 free
click 148.3 85.9  #= at * * tangent:A
#= circle * 100 100 50
#= constraints tangent
