// Opens every panel in every language and reads what it shows. A new panel joins by itself.
#include "engine/panels/PanelKit.h"
#include "engine/scene/Scene.h"
#include "foundation/config/Templates.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "services/cloudsave/PanelPopNoNetwork.h"
#include "startup/PanelPreload.h"
#include "table/cards/FeedType.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

constexpr std::string_view RAW_KEY = R"(\b[A-Z]{2,}(_[A-Z0-9]+)+\b)";
constexpr std::string_view PLACEHOLDER = R"(\{\d*(:[^}]*)?\})";
constexpr std::string_view MARKUP = R"(</?(color|font|b|br)\b|\\n)";

// A text whose letters shrink to less than this share of those of its kind in the same row or column stands out.
constexpr double SIBLING_SHARE = 0.85;
// Letters this close to a control that they do not belong to seem to touch it.
constexpr double NEAREST_TO_A_CONTROL = 16;

// Some panels bring their texts in one after another, and some close by themselves.
constexpr int LOOKS = 4;
constexpr double SECONDS_BETWEEN_LOOKS = 0.6;

void CollectTabs(const Node& node, std::vector<Node>& tabs) {
  if (node.HasProperty("tabWidth")) {
    std::ranges::copy_if(node.Children(), std::back_inserter(tabs),
                         [](const Node& tab) { return tab.Name().starts_with("Btn"); });
  }
  for (const Node& child : node.Children()) CollectTabs(child, tabs);
}

class AllPanelsTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void Read(const std::string& name) {
    if (const KitPanel* panel = Panels().Get(name)) Read(name, panel->node());
  }

  void Read(const std::string& name, const Node& root) {
    const Json texts = ShownTexts(root);
    const auto shown_size = [](const Json& shown) { return shown["scale"].get<double>() * shown["size"].get<int>(); };
    // The largest letters among the other texts of about the same size in the same row or column.
    const auto largest_beside = [&](const Json& text) {
      double largest = 0;
      for (const Json& other : texts) {
        const int asked = other["size"];
        if (other["group"] != text["group"] || asked < text["size"] || SIBLING_SHARE * asked > text["size"]) continue;
        largest = std::max(largest, shown_size(other));
      }
      return largest;
    };
    for (const Json& shown : texts) {
      const std::string text = shown["text"];
      const std::string where = name + "/" + shown["name"].get<std::string>() + " \"" + text + "\"";
      if (shown["fits"] != true) faults_.insert("does not fit: " + where);
      if (const double beside = largest_beside(shown);
          shown["group"] != 0 && shown_size(shown) < SIBLING_SHARE * beside)
        faults_.insert(fmt::format("shrinks to {:.0f}% of the others: {}", 100 * shown_size(shown) / beside, where));
      if (shown["gap"] < NEAREST_TO_A_CONTROL)
        faults_.insert(fmt::format("{:.0f} px from a control: {}", shown["gap"].get<double>(), where));
      if (!read_.insert(text).second) continue;
      if (MatchesPattern(text, RAW_KEY)) faults_.insert("raw key: " + where);
      if (MatchesPattern(text, PLACEHOLDER)) faults_.insert("unfilled placeholder: " + where);
      if (MatchesPattern(text, MARKUP)) faults_.insert("raw markup: " + where);
    }
  }

  void Visit(const std::string& name) {
    const std::vector<KitPanel*> before = Panels().OpenPanels();
    if (!Panels().IsOpen(name)) Do("open " + name);
    for (int look = 0; look < LOOKS; ++look) {
      pilot().Wait(SECONDS_BETWEEN_LOOKS);
      Read(name);
    }

    std::vector<Node> tabs;
    if (const KitPanel* panel = Panels().Get(name)) CollectTabs(panel->node(), tabs);
    for (const Node& tab : tabs) {
      pilot().Click(tab.Position());
      pilot().Wait(SECONDS_BETWEEN_LOOKS);
      Read(name);
    }

    for (KitPanel* panel : Panels().OpenPanels()) {
      if (std::ranges::find(before, panel) == before.end()) Panels().Close(panel);
    }
  }

  std::set<std::string> read_;
  std::set<std::string> faults_;
};

TEST_P(AllPanelsTest, ShowFinishedTextsThatFit) {
  Launch();
  Contains::LanguageUse.Set(GetParam());
  pilot().Restart();
  ASSERT_EQ(LanguageManager::Instance().CurrentLanguage(), GetParam());

  const std::string preload(PanelPreload::NAME);
  Read(preload);
  pilot().WaitUntil([&] { return !Panels().IsOpen(preload); });
  for (const std::string& name : PanelNames()) {
    SCOPED_TRACE(name);  // for a warning from QML, which fails any whole-game test
    if (name != preload) Visit(name);
  }
  // The banner of rule tips is no panel, but it speaks the player's language too.
  for (const FeedType rule : {FeedType::SameColorMove, FeedType::CardValueNoContinuous, FeedType::NoAceFoundation,
                              FeedType::NoKingEmptyColumn}) {
    Events().Send(GEvent::Show_Feedback_Index, rule);
    pilot().Wait(SECONDS_BETWEEN_LOOKS);
    Read("feedbackuipanel", Stage().Canvas().Find("feedbackuipanel"));
  }
  // The sync-failure dialog has words of its own for a save that came but could not be used.
  Panels().Open<PanelPopNoNetwork>({._isUnusable = true});
  Visit(std::string(PanelPopNoNetwork::NAME));
  EXPECT_TRUE(read_.contains(Localize(GLanguageKey::DATA_MIGRATION_SYNC_FAILED_UNUSABLE_DES)));
  EXPECT_TRUE(read_.contains(Localize(GLanguageKey::STATISTICS_BEST_PAGE_TODAY_DES))) << "tabs are not being read";
  EXPECT_TRUE(faults_.empty()) << JoinText(faults_, "\n");
}

INSTANTIATE_TEST_SUITE_P(Language, AllPanelsTest, testing::Range(0, LanguageTemplate::LANGUAGE_COUNT));

}  // namespace
}  // namespace solitaire
