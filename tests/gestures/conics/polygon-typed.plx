# The typed radius measures the circle through the second click; the typed angle, the radius line.
view 101 101 200
draw polygon
click 30 30
move 45 37
type Radius_Value 10
type Angle_Value 30
click 30 45
#= point * 38.660 35
#= circle * 30 30 10 centre=* construction
#= constraint radius c1 10
#= constraints on on on on on on tangent tangent tangent tangent tangent tangent radius angle
