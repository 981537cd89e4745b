# With geometric constraints off a line still snaps, but nothing holds it.
view 101 101 200
set geometric-constraints off
line A 10 50 50 90
draw line
click 25.5 64.5   #= at 25 65 on-curve:A inactive
click 120 65.6    #= at 120 65 internal inactive
draw horizontal-line
click 150 150
#= constraints
