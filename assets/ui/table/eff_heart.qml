// The landing effect of the hearts.
SuitBurst { suit: "img_card01_rightpattern_hearts" }
