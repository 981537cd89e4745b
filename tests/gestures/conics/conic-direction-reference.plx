# A tangent's angle is measured from a chosen line until the reference is reset. The next tangent starts without one.
line W 0 60 40 100

draw conic-tangents
click 10 10
menu 13 73
choose SetGPAngleRef
move 30 40
panel                  #= field AngleEditor 11.310

menu 30 40
choose ResetGPAngleRef
move 40 50
panel                  #= field AngleEditor 53.130

menu 13 73
choose SetGPAngleRef
type AngleEditor 15
click 30 40            #= at 27.990 41.160 reference-line:W

click 70 10
move 60 40
panel                  #= field AngleEditor 108.435
