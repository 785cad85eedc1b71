// The statistics screen: the best records of each period, the figures of each draw mode, and their reset.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "game/stats/StatisticsBestItem.h"
#include "game/stats/StatistiicsItem.h"

namespace solitaire {

struct PanelPopStatisticsData {};

class PanelPopStatistics final : public Panel<PanelPopStatisticsData> {
 public:
  static constexpr std::string_view NAME = "PanelPopStatistics";
  using Panel::Panel;

 private:
  enum class Tag { None, Best, SingleCard, MultiCard };

  void OnInit() override;
  void OnOpen() override { BestRecordManager::CheckBestRecord(); }
  void OnLanguageChange() override;
  void ChangeTag(Tag tag);
  void RefreshData() const;
  void OnBtnResetClick();

  Node tabs_ = Find("Tabs");
  BtnBase& BtnReset = Attach<BtnBase>("BtnReset");
  std::vector<const StatistiicsItem*> mode_rows_;
  std::vector<const StatisticsBestItem*> best_rows_;  // by period
  Tag _curTag = Tag::None;
};

}  // namespace solitaire
