/*
 * Replays the card figures shown after a win and checks that, however a show ends, all 52 cards
 * are back on their foundations. SetUp wins a deal to get there; the tests then let a figure run
 * out, cut it short or move the foundations under it, and finish with ExpectOver.
 */
#include "foundation/events/GEvent.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/effects/AutoCollectAni.h"
#include "table/piles/Table.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using Figure = GEnum::AutoCollectAniType;

class CelebrationTest : public GameTest {
 protected:
  // Leaves the celebration of a real win running.
  void SetUp() override {
    Launch();
    Do("win auto");
    ASSERT_TRUE(Show().IsPlayingAni());
  }

  static AutoCollectAni& Show() { return AutoCollectAni::Instance(); }
  static const CardViews& Cards() { return CardDeck::Instance().GetAllCards(); }

  // The position is measured from the pile's own anchor, so the check holds wherever the
  // foundation has moved to.
  static bool IsHome(const CardBehaviour* card) {
    const Node& node = card->node();
    return node.Parent() == Table::Pile(card->CardPos).Anchor() && node.LocalPosition().Length() < 0.01 &&
           node.Rotation() == 0 && node.Scale() == Vec2{1, 1};
  }

  void ExpectOver() {
    pilot().Frame();
    EXPECT_FALSE(Show().IsPlayingAni());
    EXPECT_FALSE(Show().node().TryFind("Figure"));
    EXPECT_EQ(std::ranges::count_if(Cards(), IsHome), 52);
  }
};

TEST_F(CelebrationTest, EveryFigureSpreadsTheDeckWithinTheScreenAndReturnsItOnTime) {
  const std::pair<Figure, double> LENGTHS[] = {{Figure::Heart, 12.9},   {Figure::Parabola, 7.6}, {Figure::Club, 12.9},
                                               {Figure::Diamond, 12.9}, {Figure::Hearts, 7.6},   {Figure::Spade, 12.9},
                                               {Figure::Crown, 12.9},   {Figure::Star, 7.6},     {Figure::Gift, 12.9}};
  for (const auto& [figure, seconds] : LENGTHS) {
    SCOPED_TRACE(static_cast<int>(figure));
    Show().PlayAni(figure);
    pilot().Wait(0.35);
    for (const CardBehaviour* card : Cards()) EXPECT_EQ(IsHome(card), card->CardValue() != 13) << "the Kings go first";

    pilot().Wait(5.15);
    // Places are cut to whole pixels, so 52 entries mean that no two cards share one.
    std::set<std::pair<int, int>> places;
    for (const CardBehaviour* card : Cards()) {
      const Vec2 place = card->node().Position() * PIXELS_PER_UNIT;
      places.emplace(place.x, place.y);
      EXPECT_LT(std::abs(place.x), 340);
    }
    EXPECT_EQ(places.size(), 52);

    // With 5.5 seconds gone, this stops 0.1 short of the end: Heart waits 7.3 more, must still be
    // playing at 12.8, and must be over at 12.9.
    pilot().Wait(seconds - 5.5 - 0.1);
    EXPECT_TRUE(Show().IsPlayingAni());
    pilot().Wait(0.1);
    ExpectOver();
    EXPECT_EQ(Table::Pile(GamePos::FoundA).Anchor().Children().back().Get<CardBehaviour>()->CardValue(), 1);
  }
}

TEST_F(CelebrationTest, SkippingAtAnyStageBringsEveryCardHome) {
  pilot().Wait(1);
  Do("tap PanelGame/BtnSkipAutoCollect");
  ExpectOver();
  // Uses Run because Do would throw: the second tap is meant to be refused.
  EXPECT_FALSE(pilot().Run("tap PanelGame/BtnSkipAutoCollect")["ok"]);

  for (const Figure figure : {Figure::Heart, Figure::Hearts}) {
    // These reach from a show that has had no frame yet to one 0.05 seconds before Hearts ends by
    // itself. Heart lasts 12.9 seconds, so it is cut short at each of them.
    for (const double seconds : {0.0, 2.0, 6.0, 7.0, 7.55}) {
      Show().PlayAni(figure);
      pilot().Wait(seconds);
      Show().KillAni();
      ExpectOver();
    }
  }
}

TEST_F(CelebrationTest, ChangingHandsEndsItWithTheCardsOnTheMovedFoundations) {
  pilot().Wait(3);
  Do("pref RightHanded 0");
  Events().Send(GEvent::Update_Portrait);
  ExpectOver();
}

}  // namespace
}  // namespace solitaire
