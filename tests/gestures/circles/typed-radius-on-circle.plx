# A circle of typed radius rests against another, outside or inside.
view 101 101 200
circle C 80 80 40
draw circle
move 150 150
type Radius_Value 10
click 110.3 120.4 #= at 110 120 tangent:C
draw circle diameter
move 150 20
type Diameter_Value 20
click 62.3 56.4   #= at 62 56 tangent:C
#= circle c1 110 120 10
#= circle c2 62 56 10
#= constraints tangent radius tangent radius
