# A tangent's grip point shows an angle in place of the coordinates, and a second angle replaces the first.
view 101 101 200
draw conic-tangents
click 50 50
move 80 90
panel                   #= field AngleEditor 53.130
#= no field UEditor
type AngleEditor 30     #= at * * reference-line
move 80 90
panel                   #= field AngleEditor 30
type AngleEditor 120    #= at * * reference-line
move 40 90
panel                   #= field AngleEditor 120
