// The victory panel, the last of a win's panels. It enters the game into the best records, presents its results under
// a flag, and leads on to the next game.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "progression/victory/CompleteRecrodGroup.h"

namespace solitaire {

struct PanelPopCompleteData {};

class PanelPopComplete final : public Panel<PanelPopCompleteData> {
 public:
  static constexpr std::string_view NAME = "PanelPopComplete";
  using Panel::Panel;

 private:
  using Content = GEnum::BestRecordContent;

  void OnInit() override;
  void OnLanguageChange() override;
  Routine Present();
  void OnNext();

  Node Root = Find("Root");
  Node FlagRoot = Find("FlagRoot");
  Node Decorations = Find("Decorations");
  Text VictoryTxt = Find<Text>("VictoryTxt");
  Node TxtGroup = Find("TxtGroup");
  Text TimeTitle = Find<Text>("TimeTitle");
  Text MovesTitle = Find<Text>("MovesTitle");
  Text ScoreTitle = Find<Text>("ScoreTitle");
  CompleteRecrodGroup& TimeGroup = Attach<CompleteRecrodGroup>("TimeGroup", Content::Time, Decorations);
  CompleteRecrodGroup& MovesGroup = Attach<CompleteRecrodGroup>("MovesGroup", Content::Moves, Decorations);
  CompleteRecrodGroup& ScoreGroup = Attach<CompleteRecrodGroup>("ScoreGroup", Content::Score, Decorations);
  Node BeatGroup = Find("BeatGroup");
  Text BeatDesTxt = Find<Text>("BeatDesTxt");
  BtnBase& BtnNext = Attach<BtnBase>("BtnNext");

  bool IsFirstVictory = false;
};

}  // namespace solitaire
