# General curves offer their ends and themselves; an ellipse also its centre.
view 101 101 200
ellipse E 60 60 40 20 0
spline S 110 120 140 150 170 120
draw point
move 60.5 59.5    #= at 60 60 coincident:E
move 60 80.5      #= at 60 80 on-curve:E
move 100.5 60     #= at 100 60 on-curve:E
move 60.5 110     #= at 60 110 align-vertical:E
move 169.5 120.5  #= at 170 120 end-point:S
click 140 150.6   #= at 140 150 on-curve:S
#= constraints on
