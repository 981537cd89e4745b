# An octagon of 50 across the flats: the second click is the middle of a side, and the values are typed.
view 50 50 120
draw polygon-side
click 50 50
move 70 58
type Radius_Value 25
click 74 50.3   #= at 75 50
move 60 30
snapshot polygon-side
type NbSides_Value 8
click 60 30
#= point * 75 60.355
