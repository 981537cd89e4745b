# A typed radius holds the point on its circle, and the circle keeps it. A line that nearly touches that circle meets it
# at its true crossings; one that misses it by no more than the resolution gives the circle's nearest point; one that
# misses it by more gives no point on both.
view 0 0 200
line L -30 19.99 90 19.99
draw arc
click 0 0
type Radius_Value 20
click 0.3 19.5       #= at 0.632 19.99 parameter on-curve:L
click -14 14
draw circle
click 60 0
type Radius_Value 20
click 60.3 19.5      #= at 60.632 19.99 parameter on-curve:L

line K -30 -20.0005 90 -20.0005
draw circle
click 0 0
type Radius_Value 20
click 0.3 -19.6      #= at 0 -20 parameter on-curve:K

line J 100 29.99 130 29.99
draw circle
click 120 50
type Radius_Value 20
click 120.3 30.4     #= at 120.3061 30.0023 parameter

# Through two points with a typed radius, the third stays on a circle of that radius.
line M -30 -33.81 40 -33.81
draw circle-3
click 0 -30
click 20 -30
type Radius_Value 15
click 10.3 -33.5     #= at 10.538 -33.81 parameter on-curve:M

# A point chosen from the menu gives way to neither: the typed radius gives way to it.
view 200 0 200
line N 240 -10 240 30
draw arc
click 200 0 free
type Radius_Value 20
menu 239.5 5
choose Middle        #= at 240 10 middle:N
click 200 50

# A grid line that nearly touches the circle meets it at its true crossing too.
set snap on
set grid 100 1 10 1
draw circle
click 330 0 free
type Radius_Value 20.015
click 330.3 19.9     #= at 329.2253 20 parameter
#= arc c1 0 0 20 * * start=* end=* centre=*
#= circle c2 60 0 20
#= circle c3 0 0 20
#= circle c4 120 50 20
#= circle c5 10 -18.8197 15
#= arc c6 200 0 41.2311 * * start=* end=* centre=*
#= constraint radius c3 20
#= circle c7 330 0 20.015
