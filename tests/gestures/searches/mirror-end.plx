# The mirror end of a symmetric line joins the end of a curve, although the pointer is at its other end.
view 101 101 200
line A 20 40 -30 10
draw symmetric-line
click 50 60 free
click 80.3 80.4   #= at 80 80 end-point:A
#= line A 20 40 -30 10 start=*
