# Only the menu makes a line tangent to an ellipse or to a spline.
view 101 101 200
ellipse E 100 30 50 20 0
spline S 60 80 100 120 140 80
draw line
click 10 50 free
move 170 50.5  #= at 170 50 internal
menu 110 49.6
choose Tangent #= at 110 50 tangent:E
click 170 60   #= at 170 50 tangent:E
draw line
click 10 120 free
menu 103 119.6
choose Tangent #= at 103 120 tangent:S
click 150 130  #= at 150 120 tangent:S
#= constraints tangent tangent
