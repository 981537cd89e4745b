# The far end of a symmetric line snaps too.
view 101 101 200
point P 30 40
draw symmetric-line
click 60 60 free
click 90.4 80.3   #= at 90 80 coincident:P
#= line * 30 40 90 80
#= constraints on
