# No ellipse passes through a point beyond its major axis's end. Picked points are held on the one that is made.
view 60 50 140
point M 50 30
point Q 42 62
draw ellipse
click 30 30 free
click 50.2 30      #= at 50 30 coincident:M
click 55 45 free   #= at none
click 42.2 62      #= at 42 62 coincident:Q
#= ellipse * 30 30 20 40 0 centre=*
#= constraints on on
