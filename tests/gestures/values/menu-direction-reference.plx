# A conic's tangent is measured from the chosen line, until that is reset.
view 101 101 200
line L 100 0 130 40
draw conic-tangents
click 10 100 free
menu 60 170
#= item ResetGPAngleRef disabled
menu 106 8
choose SetGPAngleRef
move 10 150 free
panel                #= field AngleEditor 36.870
menu 60 170
choose ResetGPAngleRef
move 10 160 free
panel                #= field AngleEditor 90
