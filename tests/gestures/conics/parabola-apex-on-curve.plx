# An apex placed on a circle gets a point, which is held once on each curve.
view 60 50 140
set detect-tangency off
set detect-perpendicular off
circle K 20 35 25
draw parabola
click 60 50 free
click 40.2 50.15   #= at 40 50 on-curve:K
click 60 10 free
click 60 90 free
#= parabola * 40 50 60 50 60 10 60 90 start=* end=*
#= constraints on on
