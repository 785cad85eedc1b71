// The daily challenge's calendar: pick a date and play its deal. It shows the crowns won and the way to the month's
// cup.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "progression/daily/CalendarItem.h"

namespace solitaire {

struct PanelPopDailyChallengeData {
  bool IsComplete = false;  // a daily game has just been won: its crown flies to its day
  Action OnStartChallengeCallback;
  Action OnCancelCallback;  // for the close button
};

class PanelPopDailyChallenge final : public Panel<PanelPopDailyChallengeData> {
 public:
  static constexpr std::string_view NAME = "PanelPopDailyChallenge";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void ShowAnimation() override;

  void Refresh();
  void SetData(const std::vector<CalendarItemData>& cells) const;
  void RefreshChangeDateBtnState() const;
  void SetTrophyData(const TrophyInfoData& trophy) const;
  Routine AwardCrown();
  void EndAward();
  void TurnPage(bool left);
  void OnStart();

  Node Content = Find("Content");
  Text TextTitle = Find<Text>("TextTitle");
  Text TxtCurDate = Find<Text>("TxtCurDate");
  Button BtnLeft = Find<Button>("BtnLeft");
  Button BtnRight = Find<Button>("BtnRight");
  BtnBase& BtnStartBase = Attach<BtnBase>("BtnStartBase");
  Node Days = Find("Days");
  std::vector<CalendarItem*> cells_;

  Node Trophies = Find("Trophies");
  Image ImageTrophysBig = Find<Image>("ImageTrophysBig");
  Node SliderPro = Find("SliderPro");
  Image ImgCrownDefault = Find<Image>("ImgCrownDefault");
  Image ImgCrownReward1 = Find<Image>("ImgCrownReward1");
  Image ImgCrownReward2 = Find<Image>("ImgCrownReward2");
  Image ImgCrownTrophysSmall = Find<Image>("ImgCrownTrophysSmall");
  Text TextCrownDefault = Find<Text>("TextCrownDefault");
  Text TextCrownTotalDays = Find<Text>("TextCrownTotalDays");

  Image ImgCrownAni = Find<Image>("ImgCrownAni");
  Node CrownRays = Find("CrownRays");
  Node ObjHighLight = Find("ObjHighLight");
  Owner award_;
};

}  // namespace solitaire
