// The landing effect of the spades.
SuitBurst { suit: "img_card01_rightpattern_spade" }
