# A point attracts within half a grid cell each way, and the click joins it.
view 101 101 200
set snap on
set grid 200 10 40 10
point P 43 41
draw point
click 51 42       #= at 43 41 coincident:P
