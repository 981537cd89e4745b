# A circle through three points is held on each.
view 101 101 200
point P 60 130
point Q 140 130
point R 114 52
draw circle-3
click 60.2 130.3
click 140.2 130.3
move 100 130      #= at none
click 114.3 52.2
#= circle * 100 100 50
#= constraints on on on
