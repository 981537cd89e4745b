# A symmetric line started on a point has that point as its middle, once.
view 101 101 200
point P 60 60
draw symmetric-line
click 60.3 60.4   #= at 60 60 coincident:P
click 90 80 free
#= line * 30 40 90 80
#= constraints middle
