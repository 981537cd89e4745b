# The end of an arc snaps to a multiple of 45 degrees from its start, and nothing holds it there.
view 101 101 200
draw arc
click 100 100
click 140 130 free
move 120 146
click 70.5 140.4  #= at 70 140
#= arc * 100 100 50 36.869898 126.869898
#= constraints
