#include "tools/dealgen/Solver.h"

#include <utility>

#include "tools/dealgen/Position.h"

namespace solitaire::dealgen {
namespace {

// A set of well-mixed keys in one flat array, several times quicker here than std::unordered_set.
class KeySet {
 public:
  int Size() const { return size_; }

  // False when the key was there already.
  bool Insert(uint64_t key) {
    key |= OCCUPIED;
    uint64_t& slot = SlotOf(key);
    if (slot == key) return false;
    slot = key;
    if (++size_ * 2 > std::ssize(slots_)) Grow();
    return true;
  }

 private:
  static constexpr uint64_t OCCUPIED = uint64_t{1} << 63;
  static constexpr size_t FIRST_CAPACITY = 1024;

  uint64_t& SlotOf(uint64_t key) {
    const size_t mask = slots_.size() - 1;
    size_t index = key & mask;
    while (slots_[index] != 0 && slots_[index] != key) index = (index + 1) & mask;
    return slots_[index];
  }

  void Grow() {
    for (const uint64_t key : std::exchange(slots_, std::vector<uint64_t>(slots_.size() * 4))) {
      if (key != 0) SlotOf(key) = key;
    }
  }

  std::vector<uint64_t> slots_ = std::vector<uint64_t>(FIRST_CAPACITY);
  int size_ = 0;
};

class Search {
 public:
  explicit Search(int positionLimit) : positionLimit_(positionLimit) {}

  // On success Line() holds the moves that win from `position`.
  bool Win(const Position& position) {
    if (position.IsWon()) return true;
    if (visited_.Size() >= positionLimit_ || line_.size() >= LONGEST_LINE) return false;
    if (!visited_.Insert(position.Key())) return false;

    const size_t first = candidates_.size();
    position.AppendMoves(candidates_);
    for (size_t index = first; index < candidates_.size(); ++index) {
      line_.push_back(candidates_[index]);
      Position next = position;
      next.Play(line_.back());
      if (Win(next)) return true;
      line_.pop_back();
    }
    candidates_.resize(first);
    return false;
  }

  const std::vector<Position::Move>& Line() const { return line_; }

 private:
  // Longer lines only take cards off the foundations and put them back.
  static constexpr size_t LONGEST_LINE = 150;

  int positionLimit_;
  KeySet visited_;
  std::vector<Position::Move> candidates_;  // of every position on the line, as a stack
  std::vector<Position::Move> line_;
};

}  // namespace

std::optional<Solution> Solve(CardSpan deal, int drawCount, int positionLimit) {
  Position position(deal, drawCount);
  Search search(positionLimit);
  if (!search.Win(position)) return std::nullopt;

  Solution solution;
  for (const Position::Move& move : search.Line()) {
    position.Describe(move, solution);
    position.Play(move);
  }
  return solution;
}

}  // namespace solitaire::dealgen
