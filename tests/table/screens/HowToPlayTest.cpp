/*
 * Checks the how-to-play dialog in two ways: the lessons are played through as plain data, with no
 * game launched, and the panel is driven on screen by taps, swipes and changes of language. The
 * panel tests launch to the table first, then compare texts, buttons and events with what a player
 * would meet.
 */
#include "foundation/config/Templates.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "table/screens/Lesson.h"
#include "table/screens/PanelPopHowToPlay.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

using HowToPlayTest = ScreenTest;

bool Accepts(const Lesson::Pile& pile, Lesson::Card card) { return Lesson::Allows(pile, {card}); }

TEST(Lessons, ShowOnlyLegalMovesAndRefuseOnlyIllegalOnes) {
  for (int page = 0; page < LESSON_COUNT; ++page) {
    Lesson lesson = LessonOfPage(page);
    for (const Lesson::Step& step : lesson.steps) {
      SCOPED_TRACE(Format("page {0}, step {1}", page, &step - lesson.steps.data()));
      std::vector<Lesson::Card>& from = lesson.piles.at(step.from).cards;
      Lesson::Pile& to = lesson.piles.at(step.to);
      // A fatal check, because with too few cards the subtraction from end() below would leave the
      // vector.
      ASSERT_GE(std::ssize(from), step.count);
      std::vector<Lesson::Card> run(from.end() - step.count, from.end());
      // A refused step leaves both piles as they were, so the steps after it start from the same
      // cards. Only the front card of the run is tried.
      if (step.gesture == Lesson::Gesture::Refused) {
        EXPECT_FALSE(Accepts(to, run.front()));
        continue;
      }
      from.resize(from.size() - run.size());
      // In a rush the cards go over singly, the last of the pile first: a run of A, B, C lands as
      // C, B, A.
      if (step.gesture == Lesson::Gesture::Rush) std::ranges::reverse(run);
      for (const Lesson::Card card : run) {
        EXPECT_TRUE(Accepts(to, card));
        to.cards.push_back(card);
      }
    }
  }
}

TEST_F(HowToPlayTest, TurnsItsPagesByArrowAndSwipeAndStopsAtTheEnds) {
  LaunchToTable();
  Open("PanelPopHowToPlay");
  const auto swipe = [this](double to_x) {
    const Vec2 middle = Object("PanelPopHowToPlay/ScrollView").Position();
    pilot().Drag(middle, middle + Vec2{to_x, 0});
    Do("wait 0.5");
  };
  // Neither a drag to the right nor the left arrow may leave the first page.
  swipe(1);
  Tap("PanelPopHowToPlay/BtnLeft");
  EXPECT_EQ(TextOf("TextDes"), Localize(GLanguageKey::HOW_TO_PLAY_DES_ONE));
  swipe(-1);
  EXPECT_EQ(TextOf("TextDes"), Localize(GLanguageKey::HOW_TO_PLAY_DES_TWO));
  EXPECT_GT(Object("HowToPlayItemHolder").Children().at(1).Find("Table").ChildCount(), 0) << "the page is bare";
  // From page two, three taps reach page five; the other two must change nothing.
  for (int tap = 0; tap < 5; ++tap) Tap("PanelPopHowToPlay/BtnRight");
  EXPECT_EQ(TextOf("TextDes"), Localize(GLanguageKey::HOW_TO_PLAY_DES_FIVE));
  EXPECT_FALSE(Button(Object("PanelPopHowToPlay/BtnRight")).IsInteractable());
  Do("wait 30");  // every lesson comes round again
  Tap("PanelPopHowToPlay/BtnClose");

  Panels().Open<PanelPopHowToPlay>({.howToPlayPanelType = HowToPlayPanelType::Festival});
  Do("wait 1");
  for (int tap = 0; tap < 3; ++tap) Tap("PanelPopHowToPlay/BtnRight");
  EXPECT_EQ(TextOf("TextDes"), Localize(GLanguageKey::HOW_TO_PLAY_CHALLENGE_DES_THREE));
  EXPECT_FALSE(Button(Object("PanelPopHowToPlay/BtnRight")).IsInteractable());
}

TEST_F(HowToPlayTest, EveryPagesTextFitsInEveryLanguage) {
  LaunchToTable();
  for (const HowToPlayPanelType type : {HowToPlayPanelType::Normal, HowToPlayPanelType::Festival}) {
    const Node panel = Panels().Open<PanelPopHowToPlay>({.howToPlayPanelType = type}).node();
    Do("wait 1");
    // The page turns only after its texts are measured in each language.
    for (int page = 0; page < panel.GetNumber("pageCount"); ++page, Tap("PanelPopHowToPlay/BtnRight")) {
      for (int language = 0; language < LanguageTemplate::LANGUAGE_COUNT; ++language) {
        // The language is stored before the switch and the notice that follow, and a frame passes
        // before the texts are measured.
        Contains::LanguageUse.Set(language);
        LanguageManager::Instance().SwitchLanguage();
        Notices().Send(EventLanguageChange{});
        pilot().Frame();
        for (const Json& text : ShownTexts(panel)) EXPECT_TRUE(text["fits"]) << text;
      }
    }
  }
}

TEST_F(HowToPlayTest, OnlyTheCloseIntoTheIconTellsThePlayScreen) {
  LaunchToTable();
  Owner owner;
  int told = 0;
  Events().On(owner, GEvent::HOW_TO_PLAY_DIALOG_CLOSE, [&] { ++told; });
  Open("PanelPopHowToPlay");
  Tap("PanelPopHowToPlay/BtnClose");
  EXPECT_EQ(told, 0);

  // Opened by its button on the play screen, the same dialog must send the event once when it
  // closes.
  Tap("PanelGame/BtnHowToPlay");
  Tap("PanelPopHowToPlay/BtnClose");
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(Stage().Canvas().TryFind("PanelPopHowToPlay"));
}

}  // namespace
}  // namespace solitaire
