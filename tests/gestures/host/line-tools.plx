# Bounded lines get their end points; infinite ones get none.
view 101 101 200
draw symmetric-line
click 50 50
click 70 80
draw horizontal-line
click 120 130 free
draw vertical-line
click 140 150 free
draw infinite-line
click 160 20 free
click 170 45 free
#= line l1 30 20 70 80 start=* end=*
#= line l2 * 130 * 130
#= line l3 140 * 140 *
#= line l4
#= no line l2 start=*
#= no line l3 end=*
#= no line l4 start=*
