// The fixture of the tests that play on the table: it sets up any position and checks that the table is sound.
#pragma once

#include <set>

#include "engine/scene/Scene.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/HelperCardsController.h"
#include "table/piles/Table.h"
#include "tests/rules/BoardText.h"
#include "tests/support/GameTest.h"

namespace solitaire {

// The position exists twice, as the game's board record and as the card views in the piles.
// Arrange and TurnOver write both, and ExpectSoundTable compares them. Tap, Drag and Press settle
// before they return; a test that needs a card in flight calls table() or pilot() itself.
class TableTest : public GameTest {
 protected:
  using enum GamePos;

  void SetUp() override {
    LaunchToTable();
    // It would hold up the deal after a win.
    Contains::IsShowedDialogDailyGift.Set(true);
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static Board Record() { return Game().GetGameData()->GetBoard(); }
  // Strips the face-up mark, so the code names the card whichever side it shows.
  static int Code(const std::string& card) { return GameUtils::RemoveVisible(test::Cards(card).at(0)); }
  static CardBehaviour& View(const std::string& card) { return TablePilot::View(Code(card)); }
  static Vec2 Grip(const std::string& card) { return TablePilot::VisiblePartOf(Code(card)); }
  static Vec2 Pixels(double x, double y) { return Vec2{x, y} / PIXELS_PER_UNIT; }
  static bool IsShown(const std::string& name) { return Stage().Canvas().Find(name).IsShown(); }

  // Relies on the pile ids running from 0 up to the waste without a gap.
  static std::vector<GamePos> AllPiles() {
    std::vector<GamePos> piles;
    for (int id = 0; id <= GameUtils::PosId(WasteA); ++id) piles.push_back(static_cast<GamePos>(id));
    return piles;
  }

  int State(const char* member) { return Do("state")[member]; }
  void Settle() { table().Settle(); }

  void Tap(const std::string& card) {
    table().TapCard(Code(card));
    Settle();
  }
  void Drag(const std::string& card, GamePos pile) {
    table().Drag(Code(card), pile);
    Settle();
  }
  void Press(const std::string& button) {
    pilot().Tap("PanelGame/" + button);
    Settle();
  }

  // A foundation is filled up to its top card. The cards that are named nowhere go under the stock.
  void Arrange(const test::BoardText& text) {
    using namespace GameUtils;
    Board::Piles piles = text.ToPiles();
    for (int index = 0; index < GConstDefine::MAX_FOUND_NUM; ++index) {
      // 3H becomes AH, 2H, 3H, and a foundation without a named card stays empty.
      CardList& pile = piles[PosId(FoundationPos(index))];
      while (!pile.empty() && GetCardPoint(pile.front()) > ACE) pile.insert(pile.begin(), pile.front() - RANK_STEP);
    }
    // What is left once the named and filled-in cards are taken out goes to the stock, so the
    // position has 52 cards if none is named twice.
    CardList rest = SortedDeck();
    for (const CardList& pile : piles) {
      for (const int card : pile) RemoveCard(rest, RemoveVisible(card));
    }
    // A pile lists its bottom card first, so inserting at the front keeps the named stock cards on
    // top, to be drawn first.
    CardList& stock = piles[PosId(StockA)];
    stock.insert(stock.begin(), rest.begin(), rest.end());

    // The board record holds the position, and the table shows it.
    const Board board(piles);
    Game().SetPosition(board);
    for (const GamePos pos : AllPiles()) {
      CardPile& pile = Table::Pile(pos);
      pile.Clear();
      for (const int card : board.Pile(pos)) {
        CardBehaviour& view = TablePilot::View(RemoveVisible(card));
        view.UnlockCard(IsVisible(card));
        pile.Add(view);
      }
    }
    Table::Instance().UpdatePortrait(Table::Instance().IsRightHanded());
    Settle();
  }

  // Turns a card on the board record and on the table, as no move would.
  static void TurnOver(const std::string& card, bool faceUp) {
    Board::Piles piles = Record().AllPiles();
    for (CardList& pile : piles) {
      for (int& code : pile) {
        // The face-up mark is part of the code, so it is left out of the comparison.
        if (GameUtils::RemoveVisible(code) == Code(card)) code = GameUtils::AddVisible(code, faceUp);
      }
    }
    Game().SetPosition(Board(piles));
    View(card).UnlockCard(faceUp);
  }

  // What must hold whenever the table is at rest.
  static void ExpectSoundTable() {
    // A set, so a card lying twice cannot make up for a missing one in the count of 52.
    std::set<int> codes;
    for (const GamePos pos : AllPiles()) {
      SCOPED_TRACE(GameUtils::GetGamePosName(pos));
      const CardPile& pile = Table::Pile(pos);
      EXPECT_EQ(Helper::ReadPokersValue(pile.Cards()), Record().Pile(pos));
      std::vector<Node> nodes;
      for (const CardBehaviour* card : pile.Cards()) {
        codes.insert(GameUtils::RemoveVisible(card->GetCardValue()));
        ExpectAtRest(*card, pile, static_cast<int>(nodes.size()));
        nodes.push_back(card->node());
      }
      EXPECT_TRUE(pile.Anchor().Children() == nodes) << "the drawing order is not the pile's";
      // The top card of a table pile, a foundation or the waste must be face up; the stock is
      // exempt, as its cards lie face down.
      if (pos != StockA) {
        EXPECT_EQ(pile.Top(), pile.FaceUpTop());
      }
    }
    EXPECT_EQ(codes.size(), 52);
    EXPECT_FALSE(HelperCardsController::Instance().IsHoldingCard());
    EXPECT_TRUE(Game().IsTakingMoves() || Game().IsGameEnd());
  }

 private:
  // On the tables each card underneath pushes the next down by 0.35 if face up and 0.15 if not:
  // over two face-down cards and one face-up card that is 0.65. In the waste the last three fan
  // out: of five cards, indices 0 to 2 have offset 0, index 3 has 0.25 and index 4 has 0.5,
  // mirrored for the left hand.
  static Vec2 OffsetInPile(const CardPile& pile, int index) {
    Vec2 offset;
    for (int under = 0; GameUtils::IsTablePos(pile.Pos()) && under < index; ++under) {
      offset.y -= pile.Cards()[under]->IsUnlocked() ? 0.35 : 0.15;
    }
    if (pile.Pos() == WasteA) {
      const int stacked = std::max(0, static_cast<int>(pile.Cards().size()) - 3);
      offset.x = std::max(0, index - stacked) * (Table::Instance().IsRightHanded() ? 0.25 : -0.25);
    }
    return offset;
  }

  static void ExpectAtRest(const CardBehaviour& card, const CardPile& pile, int index) {
    const Node& node = card.node();
    SCOPED_TRACE(node.Name());
    EXPECT_EQ(card.CardPos, pile.Pos());
    EXPECT_LT(Distance(node.Position(), pile.Anchor().Position() + OffsetInPile(pile, index)), 1e-3);
    EXPECT_EQ(node.Rotation(), 0);
    // The inner parts are checked too, as a scale left on one of them would not show in the card's
    // own.
    for (const Node& part : {node, node.Find("Lift"), node.Find("Body")}) EXPECT_EQ(part.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(node.Find("CardFrontItem").IsShown(), card.IsUnlocked());
  }
};

}  // namespace solitaire
