# An excentricity of 1 or less is refused from the start; a good one places the apex wherever the pointer is.
view 60 50 140
draw hyperbola
click 60 50
click 60 50        #= at none
type Excentricity_Value 1.25
type Excentricity_Value 0.5
click 35 50
click 40 70        #= at 55 50 parameter
click 87 86
click 87 14
#= hyperbola * 35 50 20 15 0 87 86 87 14 start=* end=*
