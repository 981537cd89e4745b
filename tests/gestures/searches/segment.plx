# What a segment offers a point, in order of preference. V is vertical but for a rounding error.
view 101 101 200
line A 10 20 110 20
line V 150 80 150.00000000000003 180
draw point
move 109.2 20.7   #= at 110 20 end-point:A
move 60.8 20.9    #= at 60 20 middle:A
move 30 20.9      #= at 30 20 on-curve:A
move 30 21.2      #= at 30 21.2 free
move 130 20.6     #= at 130 20 on-support:A
move 10.6 50      #= at 10 50 normal:A
move 59.5 50      #= at 60 50 normal:A
move 150.5 100    #= at 150 100 on-curve:V
move 40 0.5       #= at 40 0 on-support:h-axis
set detect-support off
move 131 20.6     #= at 131 20.6 free
move 41 0.5       #= at 41 0.5 free
click 31 20.9     #= at 31 20 on-curve:A
#= constraints on
