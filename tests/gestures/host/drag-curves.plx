# A dragged line stays parallel and takes its points along; a circle grows, or slides when its radius is fixed.
view 101 101 200
point P 10 20
line A 10 20 90 20 start=P
circle C 50 60 10
circle D 150 150 10
circle E 150 60 10
drag A 30 20.3
move 30 35
move 30 49.4
move 30 49.6      #= at 30 50 tangent:C
drop
drag D 160.5 150
move 175 150 free
drop
drag E 160.5 60 fixed-radius
move 170 75 free
drop
#= point P 10 50
#= line A 10 50 90 50 start=P
#= circle D 150 150 25
#= circle E 160 75 10
#= constraints tangent
