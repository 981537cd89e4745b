# An ellipse that a point holds at the end of its major axis still stops at a tangent line, but is not constrained to it.
view 60 50 140
set detect-parallel off
point M 50 30
line W 0 42 70 42
draw ellipse
click 30 30 free
click 50.2 30      #= at 50 30 coincident:M
move 40 40.5
click 40 40.5      #= at 39.967 40.404 tangent:W
#= ellipse * 30 30 20 12 0 centre=*
#= constraints on
