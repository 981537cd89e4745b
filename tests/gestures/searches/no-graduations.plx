# A grid without a step does not make every point attract.
view 101 101 200
set snap on
set grid 100 0
point P 43 41
draw point
move 51 47        #= at 51 47 free
