# A new point becomes the bare end of a curve, with no constraint.
view 101 101 200
line A 10 20 110 20
draw point
click 109.5 20.5  #= at 110 20 end-point:A
#= line A 10 20 110 20 end=*
#= no constraint
