# A conic arc by its ends, the crossing of their tangents and its excentricity: 1 gives a parabola.
view 50 40 140

draw conic-corner
click 10 10
click 90 10
move 50 70
snapshot conic-corner
click 50 70
type Excentricity_Value 1    #= at 50 40 parameter
click 50 30

#= conic * 10 10 * * 50 40 * * 90 10
