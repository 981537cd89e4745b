# Drawn over a segment from its middle, the mirror end joins the end at which it lies, not the one under the pointer.
view 101 101 200
line A 170 140 140 116
draw symmetric-line
click 155.5 128.5 #= at 155 128 middle:A
click 140.1 116.8 #= at 140 116 end-point:A
#= line A 170 140 140 116 start=*
