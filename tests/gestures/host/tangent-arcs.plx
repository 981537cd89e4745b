# A tangent arc shares the end of the curve before it, whichever way it turns, and is held tangent to it.
view 101 101 200
line A 10 50 50 50
draw tangent-arc A
click 70 70 free
draw tangent-arc c1
click 90 90 free
#= line A 10 50 50 50 end=*
#= arc c1 50 70 20 270 360 start=* end=*
#= arc c2 90 70 20 90 180 start=* end=*
#= constraints tangent tangent
