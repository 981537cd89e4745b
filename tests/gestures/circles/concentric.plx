# A circle started on the centre of another is concentric with it.
view 101 101 200
circle C 60 60 15
draw circle
move 71 70.3
click 60.4 60.3   #= at 60 60 coincident:C
click 90 100 free
#= circle c1 60 60 50
#= constraints concentric
