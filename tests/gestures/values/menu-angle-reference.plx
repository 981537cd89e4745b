# An angle is measured from the chosen line, until that is reset.
view 101 101 200
line L 100 0 130 40
circle C 150 150 25
draw line
click 50 100 free
menu 20 180
#= item ParamSub/AngleReset disabled
menu 165 170
#= item ParamSub/AngleRef disabled
menu 106 8
choose ParamSub/AngleRef
type Angle_Value 90
click 13 134 #= at 10 130 parameter
draw line
click 70 100 free
menu 106 8
choose ParamSub/AngleRef
menu 20 180
choose ParamSub/AngleReset
type Angle_Value 90
click 80 170 #= at 70 170 parameter
#= constraint angle l1 L
#= constraint angle l2 h-axis 90
