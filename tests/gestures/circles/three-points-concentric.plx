# A circle through two points is concentric with one whose centre is as far from both.
view 101 101 200
circle C 100 100 20
draw circle-3
click 60 130 free
click 140 130 free
click 148.3 85.9  #= at * * parallel:C
#= circle c1 100 100 50
#= constraints concentric
