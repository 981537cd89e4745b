# A conic arc by its ends, the tangent at the second and two passing points: here half a circle.
view 50 30 140

draw conic-end-tangent
click 10 10
click 90 10
click 90 25
move 26 42
snapshot conic-end-tangent
click 26 42
click 82 34

#= conic * 10 10 * * 50 50 * * 90 10
