"""How playing cards are drawn: suits, court figures, papers and the skins that combine them."""
