# The number of sides can be typed at the third grip point only. A refused one warns, and the field goes back.
view 101 101 200
draw polygon
click 100 100
move 150 100
panel                     #= field NbSides_Value 6 disabled
click 150 100
move 117 147
panel                     #= field NbSides_Value 5
type NbSides_Value 30     #= warning The number of sides must be between 3 and 24.
type NbSides_Value 4      #= at 100 150 parameter inactive
click 117 147
#= line * 150 100 100 150
