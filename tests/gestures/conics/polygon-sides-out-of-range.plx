# A typed number of sides is judged as it was typed: 24.5 is out of range as much as 2.9 or ten thousand million is,
# and none of them changes the polygon that follows the pointer.
view 101 101 200
draw polygon
click 10 10
click 60 10
move 27 57                 #= at 27 57 free
type NbSides_Value 24.5    #= at 27 57 free
#= warning The number of sides must be between 3 and 24.
type NbSides_Value 2.9     #= at 27 57 free
#= warning The number of sides must be between 3 and 24.
type NbSides_Value 1e10    #= at 27 57 free
#= warning The number of sides must be between 3 and 24.
click 27 57
#= constraints on on on on on tangent tangent tangent tangent tangent horizontal
