# A coordinate typed again replaces the first; U and V together place the point, with a dimension each.
view 101 101 200
draw point
move 10 20
panel                   #= field UEditor 10
#= field VEditor 20
type VEditor 30         #= at 10 30 reference-line:h-axis
type VEditor 35         #= at 10 35 reference-line:h-axis
move 50 41              #= at 50 35 reference-line:h-axis
type UEditor 2000000    #= at 50 35 reference-line:h-axis
type UEditor -15        #= at -15 35
#= point * -15 35
#= constraints distance distance
