# A mirror end is ranked where it lands: on a point it ties with the point under the pointer, and the nearer wins.
view 101 101 200
point P 80.9 60.9
point Q 20 60
draw symmetric-line
click 50 60.2 free
move 80 60.4      #= at 80 60.4 coincident:Q
click 80 60.4     #= at 80 60.4 coincident:Q
#= line * 20 60 80 60.4
#= constraints on
