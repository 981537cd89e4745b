# The grid does not throw an end onto the other arm when the pointer is beyond the piece drawn so far.
view 101 101 200
set snap on
draw hyperbola
click 80 50
click 50 50
move 63 51
type Excentricity_Value 1.7
click 66 52
click 90 90
move 90 10
click 90 10
#= hyperbola h1 50 50 17.6470588235 24.2606948556 0 84.0290983084 90 84.0290983084 10
