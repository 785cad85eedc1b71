// The daily gift: the days of the streak, the time left until the next one, and the button that claims today's coins.
// The play screen opens it after a deal, once a day.
#pragma once

#include "engine/time/DateTime.h"
#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "progression/rewards/DayItemMono.h"

namespace solitaire {

struct PanelPopRewardCenterData {};

class PanelPopRewardCenter final : public Panel<PanelPopRewardCenterData> {
 public:
  static constexpr std::string_view NAME = "PanelPopRewardCenter";
  using Panel::Panel;

 private:
  // The buttons act only in Wait.
  enum class State { Pop, Collect, Wait };

  void OnInit() override;
  void OnLanguageChange() override;
  void ShowAnimationComplete() override;

  void CreateDays();
  void ShowToday();
  void CheckTime();
  void OnClaim();
  void OnGiftCollected();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextNextRewardDes = Find<Text>("TextNextRewardDes");
  Text TextCurTime = Find<Text>("TextCurTime");
  Node NormalHolder = Find("NormalHolder");
  Node SpecialHolder = Find("SpecialHolder");
  BtnBase& BtnClaim = Attach<BtnBase>("BtnClaim");
  std::vector<const DayItemMono*> DailySignItems;

  State _state = State::Pop;
  int curRewardIndex = 0;
  DateTime _timeTommorow;
};

}  // namespace solitaire
