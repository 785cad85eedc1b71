/*
 * Plays the real application with random input and checks after each input that no card is lost
 * and no debt has grown. Fumble repeats GiveInput, which rolls for a kind of input and hands over
 * to the method for it; buttons are found by walking the window's items from front to back, so
 * that a press lands on something reachable. UncoverTable and ReturnToTable lead from any state
 * back to a table that takes moves. The choices are drawn from `dice`, so one more or one fewer
 * draw changes all that follows for a given seed. Note keeps the latest events, which TearDown
 * prints with the seed after a failure.
 */
#include "tests/endurance/Endurance.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/Text.h"
#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/time/Clock.h"
#include "foundation/config/Templates.h"
#include "game/undo/UndoManager.h"
#include "table/cards/CardDeck.h"

namespace solitaire {
namespace {

constexpr double LONGEST_FRAME = 0.1;
constexpr std::size_t STORY_LENGTH = 40;
// Each step idles for 0.4 s, so this gives up after some 160 s of game time.
constexpr int STEPS_BACK_TO_TABLE = 400;
constexpr int DAY_SECONDS = 24 * 60 * 60;

// The slash and the $ tie the pattern to the whole last name of a path: "/BtnClose" fits,
// "/BtnCloseAll" does not, but anything may follow Skip.
constexpr std::string_view WAY_OUT = "/(Btn|Button)(Close|Back|Cancel|No|Continue|Next|OK|Ok|Skip\\w*)$";
constexpr std::string_view WAY_OUT_OF_THE_GAME = "PanelPopQuit/BtnYes";
// The rule tips go by themselves, and their next page keeps them up for longer.
constexpr std::string_view RULE_TIPS = "feedbackuipanel";

// Something that a press at `at` reaches.
struct Target {
  std::string root;
  // The root and the nearest named item only, without the levels between, so a button deep inside
  // a panel still reads "PanelGame/BtnX".
  std::string path;
  Vec2 at;
};

// Among siblings of equal z the later one is drawn on top. Reversing first and then sorting stably
// by falling z keeps that order: a, b, c with z 0, 1, 0 become b, c, a.
QList<QQuickItem*> FrontToBack(const QQuickItem& parent) {
  QList<QQuickItem*> children = parent.childItems();
  std::ranges::reverse(children);
  std::ranges::stable_sort(children, std::greater(), &QQuickItem::z);
  return children;
}

// Walks from the front to the back, so `covered` holds all that lies over the item.
void CollectTargets(const QQuickItem& item, QRectF view, const std::string& root, std::vector<QRectF>& covered,
                    std::vector<Target>& targets) {
  // A hidden or disabled item drops out with all its children and covers nothing.
  if (!item.isVisible() || !item.isEnabled()) return;
  // Reads `view` when called, so the area below is already cut by the item's own clipping. `view`
  // is a copy, and the siblings keep theirs.
  const auto shown_part = [&] { return view & item.mapRectToScene(item.boundingRect()); };
  if (item.clip()) view = shown_part();
  for (const QQuickItem* child : FrontToBack(item)) CollectTargets(*child, view, root, covered, targets);
  // A text accepts the mouse only for the sake of its links.
  if (!item.acceptedMouseButtons().testFlag(Qt::LeftButton) || item.inherits("QQuickText")) return;

  const QRectF area = shown_part();
  if (area.isEmpty()) return;
  // A backdrop's centre is under its dialog.
  for (const QPointF point : {area.center(), area.topLeft() + QPointF(2, 2)}) {
    // The first point that nothing covers becomes the target, so an item yields one at most. A
    // backdrop whose centre lies under its dialog is pressed near its corner instead.
    if (std::ranges::any_of(covered, [&](const QRectF& over) { return over.contains(point); })) continue;
    const QQuickItem* named = &item;
    while (named->objectName().isEmpty() && named->parentItem()) named = named->parentItem();
    targets.push_back(
        {root, root + "/" + named->objectName().toStdString(), Stage().WindowToWorld({point.x(), point.y()})});
    break;
  }
  // Added even when both points were covered, because the item still keeps presses from what lies
  // behind it.
  covered.push_back(area);
}

// Front first.
std::vector<Target> Targets() {
  // `covered` is shared by all roots, so a panel in front also hides the buttons of the panels
  // behind it.
  std::vector<Target> targets;
  std::vector<QRectF> covered;
  for (const QQuickItem* root : FrontToBack(*Stage().Canvas().Item())) {
    CollectTargets(*root, QRectF({}, Stage().Window().size()), root->objectName().toStdString(), covered, targets);
  }
  return targets;
}

std::vector<std::string> OpenPanelNames() {
  std::vector<std::string> names;
  for (const KitPanel* panel : Panels().OpenPanels()) names.push_back(panel->node().Name());
  return names;
}

// The default holds only while the variable is unset; a value that is no number counts as 0.
int NumberFromEnvironment(const char* name, int by_default) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : by_default;
}

}  // namespace

int EnduranceSeed() { return NumberFromEnvironment("ENDURANCE_SEED", 1); }
int EnduranceSize(int by_default) { return NumberFromEnvironment("ENDURANCE_SIZE", by_default); }

void EnduranceTest::TearDown() {
  fmt::print("panels seen: {}\n", JoinText(panels_seen_, " "));
  if (HasFailure()) fmt::print("seed {} ended so:\n{}\n", EnduranceSeed(), JoinText(story_, "\n"));
}

// Inputs are noted before they are given, so the one under way at a failure is already in the
// story, with the panels open at that moment. The trace switch is read once per process.
void EnduranceTest::Note(const std::string& what) {
  static const bool IS_TRACED = NumberFromEnvironment("ENDURANCE_TRACE", 0) != 0;
  const std::vector<std::string> panels = OpenPanelNames();
  panels_seen_.insert(panels.begin(), panels.end());
  if (story_.size() == STORY_LENGTH) story_.erase(story_.begin());
  story_.push_back(fmt::format("{:8.2f} {:<44} state {}, {}", Clock().Time(TimeBase::Unscaled), what,
                               static_cast<int>(Game().GetGameState()), JoinText(panels, " ")));
  if (IS_TRACED) fmt::print(stderr, "{}\n", story_.back());
}

void EnduranceTest::LaunchAsAnyone() {
  options.seed = EnduranceSeed();
  options.now = options.now->AddDays(dice.Range(0, 365));
  options.settings.ads = AnyOf(std::array{AdMode::All, AdMode::All, AdMode::Rewarded, AdMode::None});
  options.settings.dev = OneIn(4);
  // Two launches in three start with made-up progress, the others with whatever the data folder
  // holds. The values are drawn when the hook runs, not here.
  if (!OneIn(3)) {
    options.before_start = [this] {
      using namespace Contains;
      CoinCount.Set(AnyOf(std::array{0, 150, 2000, 100'000}));
      LanguageUse.Set(dice.Range(0, LanguageTemplate::LANGUAGE_COUNT));
      PlayerTotalExp.Set(dice.Range(0, 30'000));
      SetPlayerPrefsInt(CompleteLevelCount.key, dice.Range(0, 12));
      ScoreMode.Set(dice.Range(0, 3));
      IsThreeCardMode.Set(OneIn(2));
    };
  }
  Launch();
  // Cleared in the test's options and in the pilot's copy, or a later launch or restart would
  // overwrite the progress made by then.
  options.before_start = pilot().Options().before_start = nullptr;
}

void EnduranceTest::Idle(double seconds) {
  // A remainder still takes a full frame: 0.25 s runs three frames. Zero or less runs none.
  for (; seconds > 0; seconds -= LONGEST_FRAME) pilot().Frame(LONGEST_FRAME);
}

void EnduranceTest::Fumble(int inputs) {
  for (; inputs > 0 && !HasFailure(); --inputs) {
    // A debt that was stored is no fault of the play, but it must not grow.
    const int least_coins = std::min(0, Contains::CoinCount.Get());
    const int least_magic = std::min(0, Contains::MagicCount.Get());
    GiveInput();
    if (OneIn(2)) pilot().Wait(dice.Range(0, 3) * Pilot::FRAME);
    if (OneIn(2)) Idle(dice.Between(0, OneIn(25) ? 4 : 0.4));
    // Without `interrupts` the request to quit is ignored and play goes on.
    if (System().IsQuitRequested() && interrupts) Restart();
    EXPECT_GE(Contains::CoinCount.Get(), least_coins);
    EXPECT_GE(Contains::MagicCount.Get(), least_magic);
    ExpectWholeDeck();
  }
}

// After every input, since the next deal would hide a fault before the table comes to rest.
void EnduranceTest::ExpectWholeDeck() {
  if (!Table::Exists() || CardDeck::Instance().GetAllCards().empty()) return;
  CardList cards;
  for (const GamePos pos : AllPiles()) {
    for (const CardBehaviour* card : Table::Pile(pos).Cards()) {
      cards.push_back(GameUtils::RemoveVisible(card->GetCardValue()));
    }
  }
  CardList deck = SortedDeck();
  // Sorting both lists leaves only which cards there are, whatever pile they lie in. One card lost
  // and another doubled still differ, though the count is right.
  std::ranges::sort(cards);
  std::ranges::sort(deck);
  EXPECT_EQ(cards, deck) << "a card is lost or doubled";
}

void EnduranceTest::GiveInput() {
  // The roll runs from 0 to 99. On a free table 60 in 100 inputs play cards and 22 press buttons;
  // on a covered one everything from 16 up presses a button. Without `interrupts` a roll of 0
  // falls through to the back key.
  const int roll = dice.Range(0, 100);
  if (roll < 1 && interrupts) return Interrupt();
  if (roll < 2) {
    Note("back key");
    return pilot().PressKey(Qt::Key_Escape);
  }
  if (roll < 4) {
    Note("typing");
    // Key_unknown stands for typed text; the three real keys are sent with none.
    const int key = AnyOf(std::array{Qt::Key_unknown, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab});
    const char* text = AnyOf(std::array{"7", "-1", "500123", "99999999999", "a@b.org", "<b>{0}%s", "世界"});
    return pilot().PressKey(key, key == Qt::Key_unknown ? text : "");
  }
  if (roll < 10) {
    Note("tap anywhere");
    return pilot().Click(AnyPoint());
  }
  if (roll < 16) {
    Note("drag anywhere");
    const Vec2 from = AnyPoint();
    return pilot().Drag(from, AnyPoint());
  }
  if (!IsTableFree()) return PressButton();
  if (roll < 18) return OpenAnyPanel();
  roll < 40 ? PressButton() : PlayCards();
}

void EnduranceTest::PressButton() {
  std::vector<Target> targets = Targets();
  // The cards would outnumber the buttons, and closing at once would keep the depths of a panel unseen.
  std::erase_if(targets, [&](const Target& target) {
    // True removes the target. On the table, items other than buttons stay one time in 20;
    // elsewhere the button that quits stays one time in 10, and a Close button two times in three.
    if (target.root == "PanelGame") return target.path.find("/Btn") == std::string::npos && !OneIn(20);
    return (target.path == WAY_OUT_OF_THE_GAME && !OneIn(10)) || (target.path.ends_with("Close") && OneIn(3));
  });
  // The filter may leave nothing, and AnyOf needs at least one item.
  const Target target = targets.empty() ? Target{.path = "anywhere", .at = AnyPoint()} : AnyOf(targets);
  const bool is_double = OneIn(8);
  Note((is_double ? "double tap " : "tap ") + target.path);
  pilot().Click(target.at);
  // Goes to the same place even if the first click closed the panel, and so may hit what was
  // behind it.
  if (is_double) pilot().Click(target.at);
}

void EnduranceTest::PlayCards() {
  const int roll = dice.Range(0, 100);
  if (roll < 2 && Game().IsTakingMoves()) return ArrangeEndgame();
  if (roll < 12) {
    Note("tap any card");
    return pilot().Click(AnyCard());
  }
  if (roll < 22) {
    Note("drag any card");
    // Pressed, moved and released one by one, so that an interruption can fall into the middle of
    // a drag. After a restart there, the release reaches a game that never saw the press. Without
    // `interrupts` it is always the back key.
    pilot().Press(AnyCard());
    pilot().Move(AnyPoint());
    if (OneIn(4)) OneIn(2) && interrupts ? Interrupt() : pilot().PressKey(Qt::Key_Escape);
    return pilot().Release(AnyCard());
  }
  const std::vector<HintPath> hints = Game().GetGameData()->GetHintPaths(false);
  // hints[0] may be read only after the check for an empty list.
  if (hints.empty() || hints[0].StockAction != HintStockAction::None) {
    Note("tap the stock");
    return table().TapStock();
  }
  const int card = GameUtils::RemoveVisible(hints[0].From.MoveCards[0]);
  Note("play " + test::CardText(card));
  try {
    OneIn(2) ? table().TapCard(card) : table().Drag(card, hints[0].Target);
  } catch (const PilotError&) {
    table().TapStock();  // the card is still covered
  }
}

void EnduranceTest::Interrupt() {
  const int roll = dice.Range(0, 10);
  if (roll < 1) return Restart();
  if (roll < 3) {
    Note("midnight");
    // One second before the coming midnight, so the date changes while play goes on: 15:00 becomes
    // 23:59:59 of the same day.
    return Clock().SetWallClock(DateTime::FromUnixSeconds(Clock().Now().Date().AddDays(1).UnixSeconds() - 1));
  }
  const int seconds = AnyOf(std::array{0, 1, 5, 600, DAY_SECONDS, 40 * DAY_SECONDS});
  Note(Format("away for {0} s", seconds));
  pilot().Background(seconds);
}

void EnduranceTest::OpenAnyPanel() {
  if (!Game().IsTakingMoves()) return PlayCards();
  const std::string name = AnyOf(PanelNames());
  if (name == "PanelGame" || name == "PanelPreload") return PressButton();
  Note("open " + name);
  Do("open " + name);
}

void EnduranceTest::Restart() {
  Note("restart");
  pilot().Restart();
}

void EnduranceTest::ArrangeEndgame() {
  Settle();
  // Asked again because the game may have stopped taking moves while it settled.
  if (!Game().IsTakingMoves()) return;
  Note("endgame");
  // The recorded moves belong to the cards as they lay before, and undoing them on the new layout
  // would make no sense.
  UndoManager::Instance().ResetHistory();
  // The foundations hold 11 hearts, 12 clubs, 12 diamonds and 11 spades; with the five cards on
  // the tables and one in the stock that makes 52, as ExpectWholeDeck demands.
  Arrange({.tables = {"#QH KS", "KH QS", "KC"}, .founds = {"JH", "QC", "QD", "JS"}, .stock = "#KD"});
}

Vec2 EnduranceTest::AnyPoint() { return {dice.Between(-2.9, 2.9), dice.Between(-5.1, 5.1)}; }

Vec2 EnduranceTest::AnyCard() {
  // Before the first deal there is no card to choose from, so any point will do.
  return CardDeck::Instance().GetAllCards().empty() ? AnyPoint()
                                                    : AnyOf(CardDeck::Instance().GetAllCards())->node().Position();
}

bool EnduranceTest::IsTableFree() {
  if (!Game().IsInited() || !Game().GetGameData() || Panels().IsPopOpen()) return false;
  // Ads and sign-in sheets are no panels.
  return std::ranges::any_of(Targets(),
                             [](const Target& target) { return target.root == "PanelGame" && target.at.y > 0; });
}

void EnduranceTest::UncoverTable() {
  // A win's panels and the prompts after a deal come after a pause, so the table must stay free for a while.
  int steps_free = 0;
  for (int step = 0; steps_free < 3; ++step) {
    if (step == STEPS_BACK_TO_TABLE) throw PilotError("there is no way back to a playable table");
    const bool is_free = IsTableFree();
    // Three free looks in a row are needed, 0.4 s apart; a single covered one starts the count
    // again.
    steps_free = is_free && Game().IsTakingMoves() ? steps_free + 1 : 0;
    // A free table is not pressed, only given time, even if it takes no moves yet.
    std::vector<Target> targets = is_free ? std::vector<Target>() : Targets();
    std::erase_if(targets, [](const Target& target) {
      return target.root == "PanelGame" || target.root == RULE_TIPS || target.path == WAY_OUT_OF_THE_GAME;
    });
    if (!targets.empty()) {
      const auto way_out =
          std::ranges::find_if(targets, [](const Target& target) { return MatchesPattern(target.path, WAY_OUT); });
      // Targets come front first, so this is the foremost way out. One time in ten any target is
      // taken, which also breaks a circle of panels that lead back to each other.
      const Target target = way_out == targets.end() || OneIn(10) ? AnyOf(targets) : *way_out;
      Note("leave by " + target.path);
      pilot().Click(target.at);
    }
    Idle(0.4);
  }
}

void EnduranceTest::ReturnToTable() {
  do {
    UncoverTable();
    // Something may open while the table settles, hence the second look in the condition.
    Settle();
  } while (!IsTableFree() || !Game().IsTakingMoves());
  Note("back at the table");
  ExpectSoundTable();

  // With no stock left there is no tap that is sure to count as a move.
  if (Record().Stock().empty()) return;
  const int moves = GStaticDefine::Instance().GameMoves;
  table().TapStock();
  // A tap during the display of hints only ends it.
  if (GStaticDefine::Instance().GameMoves == moves) table().TapStock();
  EXPECT_GT(GStaticDefine::Instance().GameMoves, moves) << "the table takes no input";
}

}  // namespace solitaire
