// The festival's puzzles, a page for each section. Opened from the menu, once a day after a deal, and after a festival
// deal was won, when it turns that deal's piece face up.
#pragma once

#include <vector>

#include "foundation/ui/UIPanel.h"
#include "progression/festival/PuzzleItem.h"

namespace solitaire {

struct PanelPopFestivalChallengeData {
  bool IsCompletedLevel = false;  // a piece has just been won
};

class PanelPopFestivalChallenge final : public Panel<PanelPopFestivalChallengeData> {
 public:
  static constexpr std::string_view NAME = "PanelPopFestivalChallenge";
  using Panel::Panel;

 private:
  struct Page {
    Node node;
    std::vector<PuzzleItem*> pieces;
    FestivalChallengeNetWorkTool::SectionData section;
  };

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override { RefreshCountdown(); }
  void OnClose() override;

  void AddPage(std::string_view name, int piece_count);
  void RefreshCountdown();
  void LoadPages();
  // A page for each section, in the reply's order; none when the sections do not fit the pages that there are.
  std::vector<Page*> AssignPages(const FestivalChallengeManager::LevelResponseData& reply);
  void ChoosePage();
  void ShowPage(int index);
  void TurnPage(int step);
  void PointAtNextPiece(bool may_show) const;
  // The piece that was just won, unless it is face up already.
  PuzzleItem* WonPiece(const Page& page) const;
  void TurnWonPiece(PuzzleItem& piece);
  void FlyBadge();

  Image ImgTopBg = Find<Image>("ImgTopBg");
  Text TextTimeCount = Find<Text>("TextTimeCount");
  Text TextNewble = Find<Text>("TextNewble");
  Node ImgLockBg = Find("ImgLockBg");
  Image ImgAchieve = Find<Image>("ImgAchieve");
  Node ObjTutorial = Find("ObjTutorial");
  Button BtnLeft = Find<Button>("BtnLeft");
  Button BtnRight = Find<Button>("BtnRight");
  Button BtnStatistics = Find<Button>("BtnStatistics");

  std::vector<Page> pages_;
  // Empty until every section has its picture.
  std::vector<Page*> ActivityPages;
  Owner loading_;
  std::size_t pictures_awaited_ = 0;
  int CurPageIndex = 0;
  bool IsCompletedFlipCardAni = true;
  bool IsCompletdSection = false;
  bool IsFlippingCard = false;
};

}  // namespace solitaire
