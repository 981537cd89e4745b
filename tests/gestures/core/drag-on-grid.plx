# With grid snapping on, a dragged point finds what a line's end would find there, also when the grid's cells are not
# square.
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
set grid 10 1 2 1
point R 10 50
point S 24 53
draw line
click 0 40
move 23.6 53      #= at 24 53 coincident:S
cancel
drag R 10 50
move 15 51        #= at 20 52 free
move 23.6 53      #= at 24 53 coincident:S
drop
#= point P 24 13
#= point R 24 53
#= constraints on on
