// The theme shop: a tab each for boards, card fronts and card backs. Its cells show the catalogue's current page.
#pragma once

#include <array>
#include <vector>

#include "foundation/ui/ScrollReusing.h"
#include "foundation/ui/UIPanel.h"
#include "progression/themes/ThemeData.h"

namespace solitaire {

struct PanelPopSkinData {};

class PanelPopSkin final : public Panel<PanelPopSkinData> {
 public:
  static constexpr std::string_view NAME = "PanelPopSkin";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  void OnTabClick(ThemePage tab);
  void OnCloseClick();
  void OnClose() override;
  void ShowPage() const;
  void ShowCoins() const;
  void CheckCheatCode() const;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextBottomCoin = Find<Text>("TextBottomCoin");
  Node Tabs = Find("Tabs");
  // By ThemePage. Each keeps its own scroll position, and builds no cell until its tab is shown.
  std::array<ScrollReusing*, 3> lists_ = {&Attach<ScrollReusing>("BoardsScroll"),
                                          &Attach<ScrollReusing>("FrontsScroll"),
                                          &Attach<ScrollReusing>("BacksScroll")};

  ThemePage tab_ = ThemePage::Boards;
  std::vector<int> CheatCodeInputList;  // the tabs tapped since the opening, counted from 1
};

}  // namespace solitaire
