/*
 * Runs the theme shop: three tabs, each with its own list, above a coin count. Tab taps and theme
 * events lead to ShowPage, which sets the page in ThemeManager and refills the visible list from
 * it. The taps are also recorded, and closing by the button compares them with the configured
 * cheat code.
 */
#include "progression/themes/PanelPopSkin.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "progression/themes/FrontSkinItem.h"
#include "progression/themes/ThemeItem.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

struct Tab {
  ThemePage page;
  std::string_view name;
  std::string_view label;
  // A member function pointer, so that ShowPage can ask for each tab's badge in one loop.
  bool (ThemeManager::*has_unseen)() const;
};

constexpr std::array TABS = {
    Tab{ThemePage::Boards, "Boards", GLanguageKey::THEME_BOARDS, &ThemeManager::GetIsHasBoardUnClick},
    Tab{ThemePage::Fronts, "Fronts", GLanguageKey::THEME_FRONTS, &ThemeManager::GetIsHasFrontUnClick},
    Tab{ThemePage::Backs, "Backs", GLanguageKey::THEME_CARDS, &ThemeManager::GetIsHasCardBackUnClick},
};

void LogCheat(std::string_view outcome) {
  Log::Info(Format("{0}Cheat {1}{0}", "=====================================", outcome));
}

}  // namespace

void PanelPopSkin::OnInit() {
  OnButton(Find<Button>("BtnClose"), [this] { OnCloseClick(); });
  for (const Tab& tab : TABS) {
    OnButton(Tabs.Find<Button>(Format("Btn{0}", tab.name)), [this, page = tab.page] { OnTabClick(page); });
  }
  for (const GEvent event : {GEvent::Update_Theme_Using, GEvent::Theme_Update_Info, GEvent::Theme_Page_Update_Info}) {
    Events().On(*this, event, [this] { ShowPage(); });
  }
  // A change of items refreshes the coin text alone, without refilling a list.
  Events().On(*this, GEvent::Item_Info_Update, [this] { ShowCoins(); });
}

void PanelPopSkin::OnOpen() {
  // The taps count per opening, so a sequence cannot be carried over from an earlier one.
  CheatCodeInputList.clear();
  tab_ = ThemePage::Boards;
}

void PanelPopSkin::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::THEME_TITLE);
  for (const Tab& tab : TABS) UIExtension::LocalizationText(Tabs.Find<Text>(Format("Text{0}", tab.name)), tab.label);
  ShowCoins();
  ShowPage();
}

void PanelPopSkin::OnTabClick(ThemePage tab) {
  // Recorded before the comparison, so tapping the current tab again also counts. A page whose
  // enum value is 0 is noted as 1.
  CheatCodeInputList.push_back(static_cast<int>(tab) + 1);
  if (std::exchange(tab_, tab) != tab) ShowPage();
}

void PanelPopSkin::OnCloseClick() {
  CheckCheatCode();
  CloseSelf();
  ThemeManager::Instance().SetAllThemeSkinClicked();
}

void PanelPopSkin::OnClose() {
  // The hidden lists may still hold cells from tabs visited earlier, so each list is emptied, and
  // this happens before CleanRes runs.
  for (ScrollReusing* list : lists_) list->ClearCells();
  ThemeManager::Instance().CleanRes();
}

void PanelPopSkin::ShowPage() const {
  ThemeManager& themes = ThemeManager::Instance();
  // Must come first: GetShowItemCount and the cells' own lookups take no page and rely on the one
  // set here.
  themes.SetPage(tab_);
  Tabs.Set("current", static_cast<int>(tab_));
  for (const Tab& tab : TABS) {
    // The lists are indexed by the page's enum value, so their order has to match ThemePage.
    lists_[static_cast<int>(tab.page)]->node().SetActive(tab.page == tab_);
    Tabs.Find(Format("Badge{0}", tab.name)).SetActive((themes.*tab.has_unseen)());
  }
  ScrollReusing& list = *lists_[static_cast<int>(tab_)];
  if (tab_ == ThemePage::Fronts) {
    list.Fill<FrontSkinItem>("FrontSkinItem", themes.GetShowItemCount());
  } else {
    list.Fill<ThemeItem>("ThemeItem", themes.GetShowItemCount());
  }
}

void PanelPopSkin::ShowCoins() const {
  TextBottomCoin.SetText(Localize(GLanguageKey::THEME_LEFT) +
                         TextTool::GetShowText(ItemTool::GetItemCount(ItemType::Coin)));
}

void PanelPopSkin::CheckCheatCode() const {
  const std::vector<int>& code = GameConfig::Instance().CheatCode;
  // An unset code would be matched by no taps at all.
  if (code.empty() || code.size() != CheatCodeInputList.size()) return LogCheat("fail: not march code length");
  // Order matters as well as content: with a code of 1, 2, 3 the taps 1, 3, 2 fail.
  if (code != CheatCodeInputList) return LogCheat("fail: wrong code");
  LogCheat("sucess");
  Events().Send(GEvent::SHOW_CHEAT_BUTTON);
}

}  // namespace solitaire
