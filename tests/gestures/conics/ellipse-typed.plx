# Typed values shape the ellipse and become its dimensions.
view 60 50 140
draw ellipse
click 30 30
move 50 40
type MajorRadius_Value 20
type MinorRadius_Value 8
type Angle_Value 30  #= at 47.321 40
click 30 45
#= ellipse * 30 30 20 8 30 centre=*
#= constraints major-radius minor-radius angle
