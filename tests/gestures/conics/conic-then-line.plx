# A conic shares the points that its ends were clicked on, and a later line snaps onto it.
view 50 40 140
point A 10 10
point B 90 10

draw conic-corner
click 10.3 10.2    #= at 10 10 coincident:A
click 89.8 10.3    #= at 90 10 coincident:B
click 50 70
click 50 40

draw line
click 72 85
click 50 40.5      #= at 50 40 on-curve:k1

#= conic * 10 10 * * 50 40 * * 90 10 start=A end=B
#= constraints on
