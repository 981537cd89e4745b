# New elements get unused names, an interrupted command uses up none, and the scene outlives the interruption.
view 101 101 200
point p1 150 150
move 5 5          #= at none
draw plain-line
click 10 10
move 30 40
point Q 120 170
draw point
click 20 30       #= at 20 30 free
move 20 30        #= at none
draw point
click 20.3 30.2   #= at 20 30 coincident:p2
#= point p2 20 30
#= point Q 120 170
#= no point p3
#= no line
#= constraints
