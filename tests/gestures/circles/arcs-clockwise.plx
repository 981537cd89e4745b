# Every kind of arc drawn clockwise has its bound points at its own ends.
view 101 101 200
set circle-centres off
point S 60 130
point E 130 140
draw arc
click 100 100 free
click 60 130
move 75 143.3 free
click 130 140
draw arc-3
click 60 130
click 100 150 free
click 130 140
draw arc-limits
click 60 130
click 130 140
click 100 150 free
#= arc c1 100 100 50 53.130102 143.130102 start=E end=S
#= arc c2 100 100 50 53.130102 143.130102 start=E end=S
#= arc c3 100 100 50 53.130102 143.130102 start=E end=S
