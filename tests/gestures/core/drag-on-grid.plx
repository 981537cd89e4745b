# With grid snapping on, a dragged point finds what a line's end would find there.
set grid 10 1
set snap on
point P 10 10
point Q 24 13
draw line
click 0 0
move 23.6 13      #= at 24 13 coincident:Q
cancel
drag P 10 10
move 15 11        #= at 20 10 free
move 23.6 13      #= at 24 13 coincident:Q
drop
#= point P 24 13
#= constraints on
