# An infinite line is held on the points that it was drawn through.
view 101 101 200
point P 30 40
point Q 90 120
draw infinite-line
click 30.2 40.3
click 90.3 119.6  #= at 90 120 coincident:Q
#= constraint on l1 P
#= constraint on l1 Q
#= constraints on on
