# A typed value meets a segment or an arc at the crossing nearer the pointer. When that crossing lies past the curve's
# end, the point goes to the curve's support there, not to the far crossing on the curve.
view 50 50 100
line L 0 80 76 80
arc A 100 80 20 90 358

draw line
click 50 50
type Length_Value 40
click 75.5 80.2   #= at 76.458 80 parameter on-support:L

draw arc
click 50 50
click 90 50 free
click 75.5 80.2   #= at 76.458 80 parameter on-support:L

draw line
click 50 80 free
type Angle_Value 0
click 119.95 79.2 #= at 120 80 parameter on-support:A
#= line * 50 50 76.458 80
#= arc * 50 50 40 0 48.590
#= line * 50 80 120 80
