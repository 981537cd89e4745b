# The apex slides until the hyperbola touches a line.
view 60 50 140
line W 54 54 70 86
draw hyperbola
click 60 50 free
click 40 50 free
move 54.1 50.2
click 54.1 50.2    #= at 53.971 50 parameter tangent:W
click 80 88 free
click 80 12 free
#= constraints tangent
