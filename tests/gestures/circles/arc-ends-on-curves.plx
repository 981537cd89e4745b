# The ends of clockwise arcs are made for the constraints that they were clicked with.
view 101 101 200
line A 10 130 90 130
line B 130 120 130 190
draw arc-3
click 60 130.4    #= at 60 130 on-curve:A
click 100 150 free
click 130.4 140   #= at 130 140 on-curve:B
draw arc
click 50 100 free
click 30 130.4    #= at 30 130 on-curve:A
move 45 136 free
click 70.2 130.3  #= at 70 130 parameter on-curve:A
#= constraints on on on on
