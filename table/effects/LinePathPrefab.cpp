/*
 * Builds the slots of a figure inside the constructor: the line type picks one of three layouts
 * and decides whether the slots then turn together, as separate wheels or not at all. The layouts
 * all end in AddSlot, which appends to one shared list, so the order of those calls is the order
 * in which slots are numbered. Afterwards the list is only read, slot by slot or as a closed path.
 */
#include "table/effects/LinePathPrefab.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

constexpr int SLOT_COUNT = 52;
constexpr double SLOT_SCALE = 0.8;
constexpr double FULL_TURN = 360;
constexpr double SPIN_DEGREES = -2 * FULL_TURN;
constexpr double SPIN_SECONDS = 14;

// Rounds down: one, two or four lines give 52, 26 or 13 slots each. The list must not be empty,
// since its size is the divisor.
int SlotsOnEach(const std::vector<WinFigure::Line>& lines) { return SLOT_COUNT / static_cast<int>(lines.size()); }

void LogPoints(const WinFigure::Line& line, int used) {
  Log::Info(Format("count {0}", line.size()));
  for (int i = 0; i < used; ++i) {
    Log::Info(Format("_linePathArray[{0}],{1}", i, Format("({:.2f}, {:.2f})", line.at(i).x, line.at(i).y)));
  }
}

void Spin(const Node& node, double degrees) { node.RotateTo(degrees, SPIN_SECONDS).SetEase(Ease::Linear); }

}  // namespace

LinePathPrefab::LinePathPrefab(const Node& node, const WinFigure& figure)
    : Component(node), _lineType(figure.lineType) {
  switch (_lineType) {
    case LineType::Loop:
      LayAlongLoops(figure.lines);
      break;
    case LineType::Around:
      LayAlongArms(figure.lines);
      Spin(node, SPIN_DEGREES);
      break;
    case LineType::Circle:
      for (const WinFigure::Line& line : figure.lines) {
        LogPoints(line, SlotsOnEach(figure.lines));
        LayAsFan(node, line, SlotsOnEach(figure.lines));
      }
      Spin(node, SPIN_DEGREES);
      break;
    case LineType::TwoCircle:
      // The sign flips after each line, so the first wheel turns by -720 degrees and the second by
      // 720. Each line needs a node of its own for this, as slots under one node can only turn
      // together.
      for (double degrees = SPIN_DEGREES; const WinFigure::Line& line : figure.lines) {
        const Node wheel = Node::Create(node, "Wheel");
        LayAsFan(wheel, line, SlotsOnEach(figure.lines));
        Spin(wheel, degrees);
        degrees = -degrees;
      }
      break;
  }
}

std::vector<Vec2> LinePathPrefab::PathArray(int index) const {
  std::vector<Vec2> path;
  for (const Node& slot : Utilities::TakeOnFirst(AllImageList, index)) path.push_back(slot.Position());
  // Repeating the first point closes the path, so 52 slots give 53 points.
  path.push_back(path.front());
  return path;
}

void LinePathPrefab::LayAlongLoops(const std::vector<WinFigure::Line>& lines) {
  const int count = SlotsOnEach(lines);
  // A copy, because the closing point is added to it. Without that point the stretch from the last
  // point back to the first would get no slots.
  for (WinFigure::Line line : lines) {
    line.push_back(line.front());
    for (int i = 0; i < count; ++i) AddSlot(node(), PointAlong(line, static_cast<double>(i) / count), 0);
  }
}

void LinePathPrefab::LayAlongArms(const std::vector<WinFigure::Line>& arms) {
  const int count = SlotsOnEach(arms);
  // The arms are the inner loop, so neighbouring slots lie on different arms: with four arms,
  // slots 0 to 3 start them at 0, 90, 180 and 270 degrees, and slot 4 is the second on the first
  // arm.
  for (int i = 0; i < count; ++i) {
    for (double degrees = 0; const WinFigure::Line& arm : arms) {
      AddSlot(node(), PointAlong(arm, static_cast<double>(i) / count), degrees);
      degrees += FULL_TURN / 4;
    }
  }
}

void LinePathPrefab::LayAsFan(const Node& parent, const WinFigure::Line& points, int count) {
  // Needs at least `count` points. The rotation falls evenly from 180 degrees: with 26 slots, slot
  // 13 stands at 0.
  for (int i = 0; i < count; ++i) AddSlot(parent, points.at(i), FULL_TURN / 2 - FULL_TURN / count * i);
}

void LinePathPrefab::AddSlot(const Node& parent, Vec2 position, double degrees) {
  const Node& slot = AllImageList.emplace_back(Node::Create(parent, "Slot"));
  slot.SetLocalPosition(position);
  slot.SetRotation(degrees);
  slot.SetScale(SLOT_SCALE);
}

}  // namespace solitaire
