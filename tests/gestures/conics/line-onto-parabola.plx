# Once finished, a live curve can be picked: a later line ends on it.
view 60 50 140
draw parabola
click 60 50 free
move 45 50 free
click 40 50 free
click 60 10 free
click 60 90 free
draw line
click 20 45 free
click 44.8 70.1    #= at 45 70 on-curve
#= constraints on
