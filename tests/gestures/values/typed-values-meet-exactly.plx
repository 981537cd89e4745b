# A typed coordinate meets the circle of a typed length, or of an arc's radius, where they truly cross, even where a line
# counts as touching that circle; so both values hold.
view 0 0 200
draw line
click 0 0
type Length_Value 20
move 5 18
type VEditor 19.99   #= at 0.6324 19.99 parameter reference-line:h-axis

draw arc
click 0 0
click 20 0 free
move 5 18
type VEditor 19.99   #= at 0.6324 19.99 parameter reference-line:h-axis

# Points that the menu offers are not refused for missing a typed circle by a hair.
line N 14.1492 4 14.1492 24.2984
draw arc
click 0 0 free
type Radius_Value 20
menu 14.15 10        #= no item Middle disabled
cancel

line M 0 -33.8297 20 -33.8297
draw circle-3
click 0 -30 free
click 20 -30 free
type Radius_Value 15
move 10.3 -33.5
menu 4 -33.8         #= no item Middle disabled
#= no item Tangent disabled
cancel
#= line * 0 0 0.6324 19.99 start=origin end=*
#= arc * 0 0 20 0 88.188 start=* end=* centre=origin
#= constraint length * 20
#= constraint distance * h-axis 19.99
