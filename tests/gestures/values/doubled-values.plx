# A diameter and a length drawn from its middle are shown and typed whole.
view 101 101 200
draw circle diameter
click 50 50
move 80 90
panel                   #= field Diameter_Value 100
#= no field Radius_Value
type Diameter_Value 30  #= at 59 62 parameter
click 80 90
draw symmetric-line
click 150 120
move 180 160
panel                   #= field Length_Value 100
type Length_Value 50    #= at 165 140 parameter
click 180 160
#= circle * 50 50 15
#= line * 135 100 165 140
#= constraint length * 50
