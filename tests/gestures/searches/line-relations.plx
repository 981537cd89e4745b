# A line is caught parallel, square, tangent or through a point well away from these elements.
view 101 101 200
line A 110 10 150 40
circle C 140 130 10
point P 65 195
draw plain-line
click 20 120 free
move 60 150.3     #= at * * parallel:A
move 50.3 80      #= at * * perpendicular:A
move 104 134.3    #= at * * tangent:C
move 35.3 145     #= at * * on-support:P
set detect-parallel off
move 60 150.4     #= at 60 150.4 free
