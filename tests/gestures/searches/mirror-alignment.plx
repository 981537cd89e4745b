# An alignment of the mirror end does not displace the coincidence under the pointer.
view 101 101 200
point P 80 60.5
draw symmetric-line
click 50 60.2 free
set detect-internal off
set detect-support off
move 80.2 60.3    #= at 80 60.5 coincident:P
