/*
 * Builds one picture per character and rolls the digit strips by moving them vertically. SetValue
 * checks the text and has InitItem rebuild the wheels, StartRoll resets the timer, and FixedUpdate
 * places each strip from that timer until the total time is over. Call SetParam before SetValue:
 * stop times are fixed while the wheels are built, and a later total leaves them as they are.
 */
#include "foundation/ui/NumbersScroller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

constexpr double SINGLE_NUMBER_HEIGHT = 57.87;
constexpr double NUMBER_WIDTH = 40;
constexpr double COLON_WIDTH = 14;
constexpr double NUMBER_HEIGHT = 580;
// NUMBER_HEIGHT less one digit, 580 - 57.87; change the three together.
constexpr double ROLL_PERIOD = 522.13;
constexpr std::string_view ACCEPTED_TEXTS = R"(^([0-9]+|[0-9]{2,3}:[0-9]{2}|[0-9]{2}:[0-9]{2}:[0-9]{2})\z)";

}  // namespace

NumbersScroller::NumbersScroller(const Node& node) : Component(node) {
  EveryFixedStep([this] { FixedUpdate(); });
}

NumbersScroller& NumbersScroller::SetValue(std::string_view formatTxt) {
  if (MatchesPattern(formatTxt, ACCEPTED_TEXTS)) {
    InitItem(formatTxt);
  } else {
    Log::Error(Format("Format Error! Check it! error txt = [{0}]", formatTxt));
    Hide();
  }
  return *this;
}

NumbersScroller& NumbersScroller::SetParam(double totalSec, double intervalSec) {
  _interval = intervalSec;
  // Raises a total too short for the staggered stops: at an interval of 0.15 it is at least 0.75.
  _totalTime = std::max(totalSec, std::max(5.0, double(_numberTargetList.size())) * intervalSec);
  return *this;
}

NumbersScroller& NumbersScroller::SetEndCall(Action callback) {
  _endCall = std::move(callback);
  return *this;
}

NumbersScroller& NumbersScroller::StartRoll() {
  Show();
  ChangeState(State::Scrolling);
  return *this;
}

void NumbersScroller::ChangeState(State state) {
  _state = state;
  _timer = 0;
}

void NumbersScroller::InitItem(std::string_view text) {
  for (const Node& old : node().Children()) {
    old.SetActive(false);
    old.Destroy();
  }
  _numberTargetList.clear();

  scale_ = node().Size().y / SINGLE_NUMBER_HEIGHT;
  const auto width_of = [this](char c) { return (c == ':' ? COLON_WIDTH : NUMBER_WIDTH) * scale_; };
  double x = -NumOffset / 2;
  // Starts at the left edge of the centred row: at scale 1 without overlap, "12:34" is 174 wide
  // and x is -87.
  for (const char c : text) x -= (width_of(c) - NumOffset) / 2;

  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool is_colon = text[i] == ':';
    const Image wheel(Resources().Instantiate("PlainPicture", node()));
    wheel.SetName(is_colon ? "Colon" : Format("Number_{0}", i));
    wheel.SetSprite(Resources().LoadSprite("common", is_colon ? "img_common_roll_colon" : "img_common_roll_number"));
    wheel.SetTint(Tint);
    wheel.SetSize(wheel.Size() * scale_);
    wheel.SetLocalPosition({x + width_of(text[i]) / 2, 0});
    x += width_of(text[i]) - NumOffset;
    if (is_colon) continue;

    // Brings the middle of the digit's row to the node's centre: at scale 1, a 3 puts the top at
    // 3.5 * 57.87.
    const double target = scale_ * (text[i] - '0' + 0.5) * SINGLE_NUMBER_HEIGHT;
    // With 1.2 and 0.15 the digits stop at 1.2, 1.05, 0.9 and so on; colons do not count.
    const double stop_time = _totalTime - _interval * double(_numberTargetList.size());
    _numberTargetList.push_back({wheel, target, target + scale_ * stop_time * SINGLE_NUMBER_HEIGHT * Speed, stop_time});
    PlaceStrip(wheel, target);
  }
}

void NumbersScroller::FixedUpdate() {
  if (_state != State::Scrolling) return;
  const bool is_over = _timer >= _totalTime;
  const double first_digit = scale_ * SINGLE_NUMBER_HEIGHT / 2;
  for (const NumberItem& wheel : _numberTargetList) {
    // Tested before the division below, so a stop time of zero never becomes a divisor.
    if (is_over || _timer >= wheel.stop_time) {
      PlaceStrip(wheel.Rect, wheel.TargetY);
      continue;
    }
    const double u = _timer / wheel.stop_time;
    const double rolled = Lerp(wheel.OriY, wheel.TargetY, u * u * (3 - 2 * u));
    // Wraps the top into one period above the first digit's place: at scale 1, 600 becomes 77.87.
    PlaceStrip(wheel.Rect, first_digit + std::fmod(rolled - first_digit, ROLL_PERIOD * scale_));
  }
  _timer += EngineClock::FIXED_STEP;
  if (!is_over) return;
  ChangeState(State::Wait);
  // The state and the callback are cleared first, so the callback may set up and start another
  // roll.
  if (const Action end = std::exchange(_endCall, nullptr)) end();
}

void NumbersScroller::PlaceStrip(const Node& strip, double top) const {
  strip.SetLocalY(top - scale_ * NUMBER_HEIGHT / 2);
}

}  // namespace solitaire
