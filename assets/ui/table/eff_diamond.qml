// The landing effect of the diamonds.
SuitBurst { suit: "img_card01_rightpattern_diamonds" }
