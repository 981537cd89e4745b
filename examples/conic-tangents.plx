# A conic arc by each end with its tangent, then a passing point inside the triangle of the tangents.
view 50 40 140

draw conic-tangents
click 10 10
click 22 28
click 90 10
move 78 28
snapshot conic-tangents
click 78 28
click 95 40        #= at none
move 50 50
snapshot conic-excentricity
click 50 50

#= conic * 10 10 * * 50 50 * * 90 10
