# Every kind of arc drawn counter-clockwise has its bound points at its own ends.
view 101 101 200
set circle-centres off
point S 130 140
point E 60 130
draw arc
click 100 100 free
click 130 140
move 115 147.7 free
click 60 130
draw arc-3
click 130 140
click 100 150 free
click 60 130
draw arc-limits
click 130 140
click 60 130
click 100 150 free
#= arc c1 100 100 50 53.130102 143.130102 start=S end=E
#= arc c2 100 100 50 53.130102 143.130102 start=S end=E
#= arc c3 100 100 50 53.130102 143.130102 start=S end=E
