#include "table/effects/AutoCollectScriptable.h"

#include <functional>
#include <numbers>

#include "engine/scene/Node.h"

// The lines run through the centres of cards of about 82 x 118 pixels, so a figure looks that much larger and blunter
// than its line: notches and points are exaggerated to survive it.
namespace solitaire::AutoCollectScriptable {
namespace {

using Line = WinFigure::Line;

constexpr double TURN = 2 * std::numbers::pi;
constexpr int CURVE_POINTS = 96;
constexpr int DECK = 52;

// `count` points of a curve whose parameter runs from 0 up to but not including 1.
Line Sampled(int count, const std::function<Vec2(double)>& curve) {
  Line line;
  for (int i = 0; i < count; ++i) line.push_back(curve(static_cast<double>(i) / count));
  return line;
}

// Clockwise from the top, as the fanned figures turn their cards.
Vec2 OnDial(double turns, double radius) { return Vec2{std::sin(turns * TURN), std::cos(turns * TURN)} * radius; }

Line Ring(int count, double radius) {
  return Sampled(count, [radius](double turns) { return OnDial(turns, radius); });
}

// A whole outline from its right half, which starts and ends on the axis.
Line Mirrored(Line half) {
  for (std::size_t i = half.size() - 2; i > 0; --i) half.push_back({-half[i].x, half[i].y});
  return half;
}

// Continues the line with a cubic Bezier curve.
void CurveTo(Line& line, Vec2 first_handle, Vec2 second_handle, Vec2 end) {
  const Vec2 start = line.back();
  const Line curve = Sampled(CURVE_POINTS, [&](double t) {
    const Vec2 middle = Lerp(first_handle, second_handle, t);
    return Lerp(Lerp(Lerp(start, first_handle, t), middle, t), Lerp(middle, Lerp(second_handle, end, t), t), t);
  });
  line.insert(line.end(), curve.begin() + 1, curve.end());
  line.push_back(end);
}

Line HeartOutline() {
  Line half = {{0, 130}};
  CurveTo(half, {70, 350}, {315, 320}, {315, 110});
  CurveTo(half, {315, -50}, {110, -170}, {0, -300});
  return Mirrored(half);
}

// Three leaves and a stem. Each starts near the middle, so that riding from one to the next is a short hop.
std::vector<Line> ClubLines() {
  const auto leaf = [](Vec2 centre, double first_turns) {
    return Sampled(CURVE_POINTS, [=](double turns) { return centre + OnDial(first_turns + turns, 112); });
  };
  return {leaf({-200, 0}, 0.25), leaf({0, 255}, 0.5), leaf({200, 0}, 0.75),
          Mirrored({{0, 50}, {10, -190}, {80, -300}, {0, -300}})};
}

Line DiamondOutline() {
  Line half = {{0, 385}};
  CurveTo(half, {80, 250}, {170, 140}, {290, 40});
  CurveTo(half, {170, -60}, {80, -170}, {0, -305});
  return Mirrored(half);
}

Line SpadeOutline() {
  Line half = {{0, 370}};
  CurveTo(half, {100, 220}, {305, 120}, {305, -30});
  CurveTo(half, {305, -190}, {110, -210}, {12, -90});
  half.insert(half.end(), {{18, -240}, {85, -300}, {0, -300}});
  return Mirrored(half);
}

Line CrownOutline() { return Mirrored({{0, 300}, {140, -20}, {320, 200}, {245, -240}, {0, -240}}); }

// A box under a bow.
std::vector<Line> GiftLines() {
  Line bow = {{0, 130}};
  CurveTo(bow, {110, 480}, {480, 260}, {0, 110});
  return {Mirrored({{0, 70}, {230, 70}, {230, -280}, {0, -280}}), Mirrored(bow)};
}

// Four arches that leave the centre and return to it.
std::vector<Line> FlowerPetals() {
  std::vector<Line> petals = {{{-12, 45}}};
  CurveTo(petals.front(), {-350, 400}, {350, 400}, {12, 45});
  while (petals.size() < 4) {
    Line petal = petals.back();
    for (Vec2& point : petal) point = {-point.y, point.x};
    petals.push_back(petal);
  }
  return petals;
}

Line StarOutline() {
  constexpr int CORNERS = 10;
  Line outline;
  for (int i = 0; i <= CORNERS; ++i)
    outline.push_back(OnDial(static_cast<double>(i) / CORNERS, i % 2 == 0 ? 308 : 120));
  return Sampled(DECK, [&](double fraction) { return PointAlong(outline, fraction); });
}

}  // namespace

WinFigure FigureOf(GEnum::AutoCollectAniType type) {
  using enum GEnum::AutoCollectAniType;
  switch (type) {
    case Parabola:
      return {LineType::Around, FlowerPetals()};
    case Club:
      return {LineType::Loop, ClubLines()};
    case Diamond:
      return {LineType::Loop, {DiamondOutline()}};
    case Hearts:
      return {LineType::TwoCircle, {Ring(DECK / 2, 150), Ring(DECK / 2, 300)}};
    case Spade:
      return {LineType::Loop, {SpadeOutline()}};
    case Crown:
      return {LineType::Loop, {CrownOutline()}};
    case Star:
      return {LineType::Circle, {StarOutline()}};
    case Gift:
      return {LineType::Loop, GiftLines()};
    case Heart:
    case None:
      break;
  }
  return {LineType::Loop, {HeartOutline()}};
}

}  // namespace solitaire::AutoCollectScriptable
