// The landing effect of the clubs.
SuitBurst { suit: "img_card01_rightpattern_clubs" }
