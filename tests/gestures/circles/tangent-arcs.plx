# A tangent arc turns to the side of the pointer, and snaps to a quarter turn.
view 101 101 200
point P 60 50
point Q 60 150
line A 20 50 60 50 end=P
line B 20 150 60 150 end=Q
draw tangent-arc A
click 90.4 79.6   #= at 90 80 internal
draw tangent-arc B
click 100 130 free
#= arc c1 60 80 30 270 360 start=P
#= arc c2 60 100 50 36.869898 90 end=Q
#= constraints tangent tangent
