// Chooses how the next games are scored. The game in progress keeps its scoring.
#pragma once

#include <array>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "table/screens/ChangeScoreModeItem.h"

namespace solitaire {

struct PanelPopChangeScoreModeData {};

class PanelPopChangeScoreMode final : public Panel<PanelPopChangeScoreModeData> {
 public:
  static constexpr std::string_view NAME = "PanelPopChangeScoreMode";
  // The modes' names, by GEnum::ScoreMode.
  static constexpr std::array<std::string_view, 3> MODE_NAME_KEYS = {GLanguageKey::CHANGE_SCORE_MODE_STANDARD,
                                                                     GLanguageKey::CHANGE_SCORE_MODE_VEGAS,
                                                                     GLanguageKey::CHANGE_SCORE_MODE_VEGAS_CUMULATIVE};
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnItemClick(int mode);
  void OnDoneClick();

  Text TextTitle = Find<Text>("TextTitle");
  BtnBase& BtnDone = Attach<BtnBase>("BtnDone");
  std::array<ChangeScoreModeItem*, MODE_NAME_KEYS.size()> items_ = {
      &Attach<ChangeScoreModeItem>("StandardScoreModeItem"), &Attach<ChangeScoreModeItem>("VegasScoreModeItem"),
      &Attach<ChangeScoreModeItem>("VegasCumulativeScoreModeItem")};
  int _curScoreMode = 0;  // as stored at the opening
  int _curSelectScoreMode = 0;
};

}  // namespace solitaire
