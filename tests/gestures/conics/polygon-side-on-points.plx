# A square on existing points uses them, and holds the second in the middle of its first side.
view 101 101 200
point C 30 30
point M 36 38
draw polygon-side
click 30.3 29.8 #= at 30 30 coincident:C
click 36.2 38.3 #= at 36 38 coincident:M
click 14 42 free
#= line l1 44 32 28 44
#= line * 30 30 36 38 start=C end=M construction
#= circle c2 30 30 10 centre=C construction
#= no point p5
#= constraints on on on on tangent tangent tangent tangent middle
