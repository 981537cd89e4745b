# A circle shares its centre with one point and passes through another.
view 101 101 200
point O 60 60
point P 90 100
draw circle
click 60.3 60.4   #= at 60 60 coincident:O
click 90.3 99.6   #= at 90 100 coincident:P
#= circle * 60 60 50 centre=O
#= constraints on
