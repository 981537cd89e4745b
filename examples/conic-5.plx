# A conic arc by its ends and three passing points: here the long arc of an ellipse, held on an existing point.
view 50 50 140
point Top 50 75

draw conic-5
click 74 30
click 26 30
click 50.4 75.3    #= at 50 75 coincident:Top
click 90 52
move 10 52
snapshot conic-5
click 10 52

#= conic * 74 30 * * * * * * 26 30
#= constraints on
