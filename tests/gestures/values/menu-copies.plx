# A copied measure is the whole length, or the radius, however the shape keeps it.
view 101 101 200
line L 100 0 130 40
circle C 50 50 25
draw symmetric-line
click 50 110 free
menu 65 70
#= item ParamSub/LenRadCopy.Length disabled
menu 106 8
choose ParamSub/LenRadCopy.Length
click 80 150 free #= at 65 130 parameter
draw circle diameter
menu 106 8
#= item ParamSub/LenRadCopy.Radius disabled
menu 65 70
choose ParamSub/LenRadCopy.Radius
click 170 170 free
draw circle-3
click 130 90 free
click 160 90 free
menu 65 70
choose ParamSub/Cir3PtsRad
click 145 150 free #= at 145 135 parameter
# No circle of that radius passes through these two points.
draw circle-3
click 10 190 free
click 70 190 free
menu 65 70
#= item ParamSub/Cir3PtsRad disabled
cancel
#= line l1 35 90 65 130
#= circle c1 170 170 25
#= circle c2 145 110 25
#= constraints length radius radius
