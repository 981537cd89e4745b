# Without constraints a polygon gets none, not even for the middle of its side; an interrupted one leaves nothing.
view 101 101 200
set geometric-constraints off
set dimensions off
draw polygon
click 130 130
click 140 137
cancel
draw polygon-side
click 30 30
move 42 37
type Radius_Value 10
click 30.2 40.3
click 15 25
#= no point * 130 130
#= circle * 30 30 20
#= no constraint
