# An ellipse by its centre, the end of its major axis and a point on it. The axis comes out parallel to the rail, and
# the ellipse grows until it touches it.
view 60 50 140
line Rail 20 60 100 80

draw ellipse
click 60 50
move 92 58.4
snapshot ellipse-axis
click 92 58.4      #= at 92.094 58.024 parallel:Rail
move 55 68
snapshot ellipse-foci
click 55 68        #= at 54.818 68.702 tangent:Rail

#= ellipse * 60 50 33.082 19.403 14.036 centre=*
#= constraints parallel tangent
