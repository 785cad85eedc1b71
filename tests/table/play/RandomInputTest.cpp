// An impatient player: good moves, wild pointer input and every aid, mostly without waiting for the last to end.
#include "engine/core/Random.h"
#include "engine/panels/PanelKit.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "table/cards/CardDeck.h"
#include "tests/table/play/TableTest.h"

namespace solitaire {
namespace {

// The dice choose both the actions and the pauses, and their seed is the test's parameter, so a
// seed repeats its rolls.
class RandomInputTest : public TableTest, public testing::WithParamInterface<int> {
 protected:
  Vec2 AnyPoint() { return {dice.Between(-2.8, 2.8), dice.Between(-2.5, 3.9)}; }
  // Range leaves out its upper end, as the index into the 52 cards requires.
  Vec2 AnyCard() { return CardDeck::Instance().GetAllCards()[dice.Range(0, 52)]->node().Position(); }
  Vec2 AnyPile() { return Table::Pile(AllPiles()[dice.Range(0, 13)]).NextPosition(); }

  void PlayHint() {
    const std::vector<HintPath> hints = Game().GetGameData()->GetHintPaths(false);
    if (!Game().IsGameReady() || hints.empty() || hints[0].StockAction != HintStockAction::None)
      return table().TapStock();
    const int card = GameUtils::RemoveVisible(hints[0].From.MoveCards[0]);
    dice.Range(0, 2) == 0 ? table().TapCard(card) : table().Drag(card, hints[0].Target);
  }

  // Such a player's tap may land on the card in hand, or on one that flies over the button.
  void TapAnyway(const std::string& path) {
    try {
      pilot().Tap(path);
    } catch (const PilotError&) {
    }
  }

  void UseAnAid() {
    // Of 40 rolls 22 undo, 6 ask for a hint, 6 do magic and 5 switch the hand; the one left over
    // deals anew one time in four, thus once in 160.
    const int roll = dice.Range(0, 40);
    if (roll < 22) return TapAnyway("PanelGame/BtnUndo");
    if (roll < 28) return TapAnyway("PanelGame/BtnHint");
    if (roll < 34) return Game().DoMagic();
    if (roll < 39) {
      Contains::IsRightHanded.Set(!Contains::IsRightHanded.Get());
      return Events().Send(GEvent::Update_Portrait);
    }
    if (dice.Range(0, 4) == 0) Game().StartGame(-1);
  }

  void Act() {
    const int roll = dice.Range(0, 20);
    // While the button is shown, rolls 0 to 3 go to it, which leaves 4 to 10 for hints; otherwise
    // hints have 0 to 10, 11 rolls of 20.
    if (IsShown("BtnAutoCollect") && roll < 4) return TapAnyway("PanelGame/BtnAutoCollect");
    if (roll < 11) return PlayHint();
    if (roll < 13) return pilot().Click(AnyCard());
    if (roll < 15) return pilot().Drag(AnyCard(), AnyPile());
    if (roll < 16) return table().TapStock();
    if (roll < 18) return UseAnAid();
    // Something else happens in mid-drag.
    pilot().Press(AnyCard());
    pilot().Move(AnyPoint());
    // Roll 18 lets go of the pointer through the stage, roll 19 uses an aid with the pointer still
    // down; the release that follows comes in both cases.
    roll < 19 ? Stage().ReleasePointer() : UseAnAid();
    pilot().Release(AnyPile());
  }

  void ClosePopUps() {
    for (KitPanel* panel : Panels().OpenPanels()) {
      if (panel->IsPanelPop) Panels().Close(panel);
    }
  }

  RandomSource dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomInputTest, TheTableIsSoundWheneverItRests) {
  Contains::IsFeedbackNoMorePrompt.Set(true);
  Contains::IsAutoHideToolbar.Set(false);
  Contains::Eureka.Set(true);
  // Seeds 0 to 3 give each draw mode two runs.
  Contains::IsThreeCardMode.Set(GetParam() % 2 == 1);
  table().Start(-1);

  for (int round = 0; round < 60 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    for (int actions = dice.Range(1, 16); actions > 0; --actions) {
      Act();
      pilot().Wait(dice.Range(0, 16) * Pilot::FRAME);
    }
    Settle();
    if (Game().IsGameEnd()) table().Start(-1);
    // The pop-ups are closed again at each check, since another may open while the table gets
    // ready.
    pilot().WaitUntil([&] { return ClosePopUps(), Game().IsGameReady(); });
    pilot().Wait(0.5);
    ExpectSoundTable();

    // A table can look sound and still ignore the pointer, so one more tap on the stock must count
    // as a move.
    const int moves = GStaticDefine::Instance().GameMoves;
    table().TapStock();
    EXPECT_EQ(GStaticDefine::Instance().GameMoves, moves + 1) << "the table takes no input";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, testing::Range(0, 4));

}  // namespace
}  // namespace solitaire
