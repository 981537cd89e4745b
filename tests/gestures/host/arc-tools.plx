# Each arc tool takes its clicks in its own order, and a clockwise arc is bound the other way round.
view 101 101 200
draw arc-3
click 20 20 free
click 40 40 free
click 60 20 free
draw arc-limits
click 120 20 free
click 160 20 free
click 140 0 free
draw circle-3 diameter
click 20 120 free
click 40 140 free
click 60 120 free
#= arc c1 40 20 20 0 180 start=* end=*
#= arc c2 140 20 20 180 360 start=* end=*
#= circle c3 40 120 20
