# A constraint chosen from the menu holds until it is reset or another takes its place.
view 101 101 200
line L 100 0 130 40
draw line
click 10 10 free
menu 106 8
#= item On disabled
#= no item Reset
choose Parallel      #= at 43.6 54.8 parallel:L
move 30 70           #= at 46 58 parallel:L
menu 30 70
#= no item Parallel
choose Reset
move 31 70           #= at 31 70 free
menu 30 70
#= item Reset disabled
menu 106 8
choose Parallel
menu 106 8
choose Perpendicular #= at 72.4 -36.8 perpendicular:L
click 53 -16         #= at 50 -20 perpendicular:L
# With a typed length, the chosen direction leaves nothing to click for.
draw line
click 10 100 free
move 60 120
type Length_Value 50
menu 106 8
choose Parallel      #= at -20 60 parameter parallel:L
#= line l2 10 100 -20 60
#= constraints perpendicular parallel length
