# Each end stops where the parabola crosses a line, and is held on that line.
view 60 50 140
line W 60 0 60 45
line V 80 60 80 130
draw parabola
click 60 50 free
click 40 50 free
click 60.2 10      #= at 60 10 parameter on-curve:W
click 80.2 106     #= at 80 106.569 parameter on-curve:V
#= parabola * 40 50 60 50 60 10 80 106.569 start=* end=*
#= constraints on on
