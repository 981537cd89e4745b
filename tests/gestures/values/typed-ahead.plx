# Values typed for a later grip point wait for it, and an angle is wrapped into one turn.
view 101 101 200
draw line
move 10 20
type Length_Value 50    #= at 10 20 free
type Angle_Value 450    #= at 10 20 free
move 30 40
panel                   #= field Angle_Value 90
click 30 40
#= line * 30 40 30 90
#= constraint length * 50
