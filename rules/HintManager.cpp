#include "rules/HintManager.h"

#include <algorithm>
#include <tuple>

namespace solitaire::HintManager {
namespace {

using namespace GameUtils;
using namespace HintPriority;
using GConstDefine::MAX_FOUND_NUM;
using GConstDefine::MAX_TABLE_NUM;

// The search works on views of the piles, so that trying a move copies one pile and not the board.
class BoardView {
 public:
  explicit BoardView(const Board& board) {
    for (size_t id = 0; id < piles_.size(); ++id) piles_[id] = board.Pile(static_cast<GamePos>(id));
  }

  CardSpan& operator[](GamePos pos) { return piles_[PosId(pos)]; }
  CardSpan operator[](GamePos pos) const { return piles_[PosId(pos)]; }

 private:
  std::array<CardSpan, PosId(GamePos::WasteA) + 1> piles_;
};

// A card or run that could move.
struct Candidate {
  GamePos source;
  CardSpan cards;
  CardSpan column;  // the whole source pile when that is a column, else empty

  bool IsCardFlip() const {
    return column.size() > cards.size() && !IsVisible(column[column.size() - cards.size() - 1]);
  }
  bool CardIsAor2() const { return cards.size() == 1 && GetCardPoint(cards.front()) <= ACE + 1; }
  bool IsAddTableUPool() const { return cards.size() == column.size(); }
  int GetCardsBgNum() const { return CountBackCards(column); }
};

struct Move {
  Candidate from;
  GamePos target;
  int priority = WORTHLESS;
};

// What differs between rating the moves on the board and rating those that would follow one of them.
struct Rating {
  Move previous;      // taking it back is never offered
  bool topCardsOnly;  // neither runs nor foundation cards
  bool needsKing;     // an emptied column counts only while a run on face-down cards waits for one
  int plainFoundationMove;
};

std::vector<Candidate> CheckHintFromData(const BoardView& view, bool topCardsOnly) {
  std::vector<Candidate> candidates;
  candidates.reserve(GConstDefine::MAX_CARDS_NUM);
  if (const CardSpan waste = view[GamePos::WasteA]; !waste.empty())
    candidates.push_back({GamePos::WasteA, waste.last(1)});

  for (int index = 0; index < MAX_FOUND_NUM && !topCardsOnly; ++index) {
    const CardSpan found = view[FoundationPos(index)];
    if (found.empty()) continue;
    const Candidate top{FoundationPos(index), found.last(1)};
    if (!top.CardIsAor2()) candidates.push_back(top);
  }

  for (int index = 0; index < MAX_TABLE_NUM; ++index) {
    const CardSpan column = view[TablePos(index)];
    const size_t longest = topCardsOnly ? std::min<size_t>(column.size(), 1) : column.size();
    for (size_t count = 1; count <= longest; ++count) {
      const CardSpan run = column.last(count);
      if (IsVisible(run.front())) candidates.push_back({TablePos(index), run, column});
    }
  }
  return candidates;
}

// Whether a run that stands on face-down cards could move, given an empty column.
bool HintFromHasK(const std::vector<Candidate>& candidates) {
  return std::ranges::any_of(candidates, [](const Candidate& candidate) {
    return Board::EmptyColumnTakes(candidate.cards.front()) && candidate.GetCardsBgNum() > 0;
  });
}

// The look-ahead asks about piles whose uncovered top card has yet to turn up, so it asks the rules themselves.
bool Takes(const BoardView& view, GamePos target, CardSpan run) {
  return Board::Judge(target, TopCard(view[target]), run.front(), run.size()) == BrokenRule::None;
}

// Whether `current` takes `last` back.
bool IsSamePath(const Move& last, const Move& current) {
  return last.from.source == current.target && last.target == current.from.source &&
         std::ranges::equal(last.from.cards, current.from.cards);
}

bool IsOKPath(const BoardView& view, const Move& last, const Move& current) {
  const bool onlyChangesColumn =
      current.from.IsAddTableUPool() && IsTablePos(current.target) && view[current.target].empty();
  return !onlyChangesColumn && !IsSamePath(last, current);
}

int Priority(const Move& move, bool emptyColumnCounts, int plainFoundationMove) {
  const bool toFoundation = IsFoundationPos(move.target);
  if (toFoundation && move.from.CardIsAor2()) return ACE_OR_TWO_UP;
  if (move.from.IsCardFlip()) return UNCOVERS_CARD;
  if (move.from.IsAddTableUPool() && emptyColumnCounts) return EMPTIES_COLUMN;
  if (IsWastePos(move.from.source)) return PLAYS_WASTE;
  return toFoundation ? plainFoundationMove : WORTHLESS;
}

std::vector<Move> RateMoves(const BoardView& view, const Rating& rating) {
  const std::vector<Candidate> candidates = CheckHintFromData(view, rating.topCardsOnly);
  const bool emptyColumnCounts = !rating.needsKing || HintFromHasK(candidates);

  std::vector<Move> moves;
  const auto offer = [&](Move move) {
    if (!IsOKPath(view, rating.previous, move)) return false;
    move.priority = Priority(move, emptyColumnCounts, rating.plainFoundationMove);
    moves.push_back(move);
    return true;
  };
  for (const Candidate& from : candidates) {
    if (from.cards.size() == 1 && !IsFoundationPos(from.source)) {
      // An ace fits every empty foundation, and is offered for the first.
      for (int index = 0; index < MAX_FOUND_NUM; ++index) {
        const GamePos target = FoundationPos(index);
        if (Takes(view, target, from.cards) && offer({from, target})) break;
      }
    }
    for (int index = 0; index < MAX_TABLE_NUM; ++index) {
      const GamePos target = TablePos(index);
      if (target != from.source && Takes(view, target, from.cards)) offer({from, target});
    }
  }
  return moves;
}

int BestPriority(const std::vector<Move>& moves) {
  return moves.empty() ? WORTHLESS : std::ranges::min(moves, {}, &Move::priority).priority;
}

// What a move is worth for the best move it makes possible. The card it uncovers stays face down, and so cannot move.
int LookNextHint(BoardView view, const Move& move) {
  CardList target(view[move.target].begin(), view[move.target].end());
  target.insert(target.end(), move.from.cards.begin(), move.from.cards.end());
  view[move.target] = target;
  CardSpan& source = view[move.from.source];
  source = source.first(source.size() - move.from.cards.size());

  const int next = BestPriority(
      RateMoves(view, {.previous = move, .topCardsOnly = false, .needsKing = true, .plainFoundationMove = WORTHLESS}));
  return next == WORTHLESS ? WORTHLESS : next + PREPARES;
}

// Among equals, the move that digs into the most face-down cards comes first.
void SortHintPath(std::vector<Move>& moves) {
  std::ranges::sort(moves, {}, [](const Move& move) {
    return std::tuple(move.priority, -move.from.GetCardsBgNum(), -PosId(move.from.source), move.from.cards.size(),
                      move.target);
  });
}

HintPath ToHintPath(const Board& board, const Move& move) {
  const auto& [source, cards, column] = move.from;
  return {.From = {source, CardList(cards.begin(), cards.end()), CardList(column.begin(), column.end())},
          .Target = move.target,
          .Property = move.priority,
          .TargetCards = board.Pile(move.target)};
}

HintPath StockHint(const Board& board) {
  if (board.Stock().empty()) return {.Property = TURN_WASTE_OVER, .StockAction = HintStockAction::TurnWasteOver};
  return {.Property = DRAW, .StockAction = HintStockAction::Draw};
}

}  // namespace

std::vector<HintPath> GetHintPath(const Board& board, const HintMemory& memory, const HintOptions& options) {
  const BoardView view(board);
  const HintPath& last = memory.lastPath;
  const bool restricted = options.autoCollection && !IsHaveBackCard(board.Tables());
  std::vector<Move> moves = RateMoves(view, {.previous = {{last.From.Source, last.From.MoveCards}, last.Target},
                                             .topCardsOnly = restricted,
                                             .needsKing = options.isUseFromHasK,
                                             .plainFoundationMove = TO_FOUNDATION});
  if (BestPriority(moves) > UNCOVERS_CARD && !restricted) {
    for (Move& move : moves) move.priority = std::min(move.priority, LookNextHint(view, move));
  }

  const int worstKept = options.autoCollection ? std::min(BestPriority(moves), TO_FOUNDATION) : TO_FOUNDATION;
  std::erase_if(moves, [&](const Move& move) { return move.priority > worstKept; });
  SortHintPath(moves);

  std::vector<HintPath> paths;
  paths.reserve(moves.size());
  for (const Move& move : moves) paths.push_back(ToHintPath(board, move));
  if (paths.empty() && HasStockAction(board, memory, options.isVegas)) paths.push_back(StockHint(board));
  return paths;
}

std::vector<HintPath> GetCollectPaths(const Board& board, const HintMemory& memory, bool isVegas) {
  std::vector<HintPath> paths = GetHintPath(board, memory, {.isVegas = isVegas, .isUseFromHasK = true});
  const auto isPlayable = [](const HintPath& path) { return path.From.MoveCards.size() <= 1; };
  if (std::ranges::any_of(paths, isPlayable)) return paths;

  // With every column card face up, the lowest card left is on top of a column or comes round in the stock.
  const Rating anyTopCard{.previous = {{GamePos::GamePosError}, GamePos::GamePosError},
                          .topCardsOnly = true,
                          .needsKing = true,
                          .plainFoundationMove = TO_FOUNDATION};
  for (const Move& move : RateMoves(BoardView(board), anyTopCard)) {
    if (IsFoundationPos(move.target)) return {ToHintPath(board, move)};
  }
  if (board.Stock().empty() && board.Waste().empty()) return {};
  return {StockHint(board)};
}

bool HasStockAction(const Board& board, const HintMemory& memory, bool isVegas) {
  if (board.Stock().empty() && board.Waste().empty()) return false;
  if (isVegas && memory.flipBottomCardCount > 0) return false;

  const HintStock& run = memory.hintStock;
  if (!run.Hint || run.Index == 0) return true;
  if (run.StartPoker == NO_CARD) return !board.Stock().empty();
  if (board.Stock().empty()) return true;

  const CardSpan lastDraw =
      CardSpan(board.Stock()).first(std::min<size_t>(board.Stock().size(), GConstDefine::MAX_FLIP_CARD_COUNT));
  return run.StartPoker != RemoveVisible(board.Stock().back()) && std::ranges::count(lastDraw, run.StartPoker) == 0;
}

}  // namespace solitaire::HintManager
