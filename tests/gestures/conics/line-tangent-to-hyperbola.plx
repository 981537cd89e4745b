# The menu turns a later line until it touches the hyperbola.
view 60 50 140
draw hyperbola
click 60 50 free
click 35 50 free
click 55 50
click 87 14
click 87 86
draw line
click 51 50 free
menu 60 61.3
choose Tangent
click 60 61.3      #= at 60 61.25 tangent on-curve
#= line * 51 50 60 61.25 start=* end=*
#= constraints tangent on
