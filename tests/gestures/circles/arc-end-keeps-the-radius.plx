# Once its start is clicked, an arc keeps the radius from its centre to that start: an end found on a line that
# nearly touches its circle does not pull the start off the point it was bound to.
view 50 50 200
line E0 17.82 73.74 33.75 46.54
line E1 81.19 75.73 20.92 36.31
draw arc
move 51.09 55.89
click 82.02 75.46   #= at 81.19 75.73 end-point:E1
move 34.78 44.71
move 24.93 59.3
click 34.62 46      #= at 33.75 46.54 end-point:E0
click 32.83 46.06

# The same with the start on a circle's centre, and an alignment that nearly touches the arc's circle: the end lies
# where it truly crosses that circle.
view 270 40 200
point Q 220 30
circle K 220 30 10 centre=Q
point P 325 63.849
draw arc
click 270 10 free
click 220.2 30.3    #= at 220 30 coincident:Q
click 270.4 63.3    #= at 270.534 63.849 parameter align-horizontal:P
#= arc c1 81.19 75.73 55.7011 * * start=* end=* centre=*
#= point * 33.75 46.54
#= arc c2 270 10 53.8516 * * start=* end=Q centre=*
