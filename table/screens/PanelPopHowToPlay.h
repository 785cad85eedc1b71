// The paged tutorial: five animated lessons on the rules, or three pictures on the festival challenge.
#pragma once

#include <span>
#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/ScrollViewListener.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

// Normal is the default in the data below, so the settings row, which opens the panel without
// data, gets the lessons; the menu's festive button asks for Festival.
enum class HowToPlayPanelType { Normal, Festival };

struct PanelPopHowToPlayData {
  HowToPlayPanelType howToPlayPanelType = HowToPlayPanelType::Normal;
  bool useCustomAni = false;  // closes by shrinking into the play screen's how-to-play icon
};

class PanelPopHowToPlay final : public Panel<PanelPopHowToPlayData> {
 public:
  static constexpr std::string_view NAME = "PanelPopHowToPlay";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void HideAnimation(Action callback) override;

  bool IsFestival() const { return mUIData.howToPlayPanelType == HowToPlayPanelType::Festival; }
  // Answers a view, not a copy, so the keys need storage that outlasts the call; a local array
  // would leave the caller reading freed memory.
  std::span<const std::string_view> PageKeys() const;
  // Follows the key list, so a page is added by adding its key. The cast makes the unsigned size
  // an int, the type of _nowIndex and of a step, which may be negative.
  int PageCount() const { return static_cast<int>(PageKeys().size()); }
  void SetPanel();
  void PlayLesson(int page) const;
  void TurnPage(int step);
  void OnDragView(int page);

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnClose = Attach<BtnBase>("Footer/BtnClose");
  Button BtnLeft = Find<Button>("BtnLeft");
  Button BtnRight = Find<Button>("BtnRight");
  ScrollViewListener& pager_ = Attach<ScrollViewListener>("ScrollView");
  std::vector<Node> _itemList;
  int _nowIndex = 0;
};

}  // namespace solitaire
