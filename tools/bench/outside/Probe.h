// What the probe in a watched program can be told, one byte each on standard input, and what it answers.
//
// It writes a "." for each frame drawn. Everything else it writes is a line of words that holds no ".":
//   R FRAMES LONGEST_GAP_US API GHOST_FRAMES GHOST_US GHOST_GAP_US
//                                   to Report, since the last report: the frames and the longest time between two of
//                                   them, the graphics interface that draws, and the frames that moved the hint's
//                                   ghost, their time and the longest of them
//   E NAME [NUMBERS]                an event of the game that it plays: "home" (all cards are on the foundations),
//                                   "cheered FRAMES LONGEST_GAP_US" (the celebration is over), "opened PANEL
//                                   BLOCK_US" (the longest time the event loop was held up while it opened), "won"
//                                   (the victory panel's button is shown), "dealt" (the next game is on the table)
#pragma once

namespace solitaire::bench {

enum class ProbeOrder : char {
  TapStock,
  Minimise,
  Report,
  // Followed by the moves and a line end: "d CARD PILE" for a drag, "s" for a tap on the stock, each ended by ";".
  // It plays them, taps auto-collection when it is offered, and presses on through the panels of the win.
  Play,
  // Presses the victory panel's button, turns down what follows, and answers "dealt".
  PressOn,
  // Followed by object names, each ended by ";", and a line end: it taps the frontmost shown object of each name in
  // turn, a while apart, and answers "toured TAPPED MISSED".
  Tour,
};

}  // namespace solitaire::bench
