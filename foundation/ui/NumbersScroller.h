// Shows a number or a time as odometer wheels that roll down and settle, the leftmost last.
// Its node is a clipping item one digit high; that height sets the size of the digits.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace solitaire {

class NumbersScroller final : public Component {
 public:
  enum class State { None, Wait, Scrolling };

  explicit NumbersScroller(const Node& node);

  // Takes digits, "mm:ss", "hh:mm:ss" or "mmm:ss"; anything else is logged and hides the widget.
  NumbersScroller& SetValue(std::string_view formatTxt);
  NumbersScroller& SetParam(double totalSec, double intervalSec);
  // Runs once, when the next roll ends.
  NumbersScroller& SetEndCall(Action callback);
  NumbersScroller& StartRoll();
  void Show() const { node().SetActive(true); }
  void Hide() const { node().SetActive(false); }
  void ChangeState(State state);
  bool IsRolling() const { return _state == State::Scrolling; }

  double Speed = 10;     // digit heights a second
  double NumOffset = 0;  // the overlap of neighbouring wheels
  Color Tint;

 private:
  struct NumberItem {
    Node Rect;
    double TargetY;  // of the strip's top
    double OriY;
    double stop_time;
  };

  void InitItem(std::string_view text);
  void FixedUpdate();
  void PlaceStrip(const Node& strip, double top) const;

  State _state = State::None;
  double _timer = 0;
  double _interval = 0.15;
  double _totalTime = 1.2;
  double scale_ = 1;
  Action _endCall;
  std::vector<NumberItem> _numberTargetList;
};

}  // namespace solitaire
