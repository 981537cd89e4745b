# An interrupted conic leaves nothing, and a passing point is not held while geometric constraints are off.
view 101 101 200
point Q 40 20
draw conic-5
click 136 112
click 124 112
click 130 130
cancel

set geometric-constraints off
draw conic-5
click 36 12
click 24 12
click 30 30
click 40.4 20.3    #= at 40 20 coincident:Q
click 20 20

#= no conic * 136 112
#= no point * 136 112
#= conic * 36 12
#= no constraint on
