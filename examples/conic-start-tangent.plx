# A conic arc by its start with its tangent, its end and two passing points: here half a circle.
view 50 30 140

draw conic-start-tangent
click 10 10
click 10 25
click 90 10
click 26 42
move 82 34
snapshot conic-start-tangent
click 82 34

#= conic * 10 10 * * 50 50 * * 90 10
