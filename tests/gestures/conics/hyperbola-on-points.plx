# Every grip point on a point of the sketch: the ends are shared, the apex is held once, and no point is left over.
view 60 50 140
point F 60 50
point C 35 50
point A 55 50
point S 87 86
point E 87 14
draw hyperbola
click 60 50.2      #= at 60 50 coincident:F
click 35.2 50      #= at 35 50 coincident:C
# Picking the centre gave the curve a start at its apex. The apex must not stick to it.
move 50 50
move 50.5 50       #= at 50.5 50 parameter
click 55.2 50.1    #= at 55 50 coincident:A parameter
move 80 80
click 87.2 86      #= at 87 86 coincident:S parameter
move 80 20
click 87.2 14      #= at 87 14 coincident:E parameter
#= hyperbola * 35 50 20 15 0 87 86 87 14 start=S end=E
#= no point p1
#= constraints on
