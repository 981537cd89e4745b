# A horizontal line is placed by its V alone: a typed U is passed over and locks nothing.
view 101 101 200
draw horizontal-line
move 10 20
type UEditor 30
move 50 60              #= at 50 60 free
type VEditor 40         #= at 50 40
