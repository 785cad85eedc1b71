// One result of the victory panel: time, moves or score.
//
// A value that set a best pops up as a strip of the five periods' bests, which rolls to the longest period beaten.
// Any other value rolls on digit wheels beside today's best.
#pragma once

#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "foundation/ui/NumbersScroller.h"
#include "game/rules/GEnum.h"

namespace solitaire {

class CompleteRecrodGroup final : public Component {
 public:
  // `trumpets` has the clips that salute a new best.
  CompleteRecrodGroup(const Node& node, GEnum::BestRecordContent content, Node trumpets);

  void OnLanguageChange() const;
  // Shows the game's value, which the best records must already hold. Ends when the next group may begin.
  Routine TakeEffect(int value);

 private:
  Routine RollValue(int value);
  Routine RollStrip(int period);
  int LongestPeriodBeaten() const;
  std::string ValueText(int value) const;
  std::string BestText(int period) const;

  GEnum::BestRecordContent content_;
  Node trumpets_;

  Node NormalStateRect = Find("NormalStateRect");
  Text TitleTxt = Find<Text>("NormalStateRect/TitleTxt");
  Text DescribeTxt = Find<Text>("NormalStateRect/DescribeTxt");
  Text ValueTxt = Find<Text>("NormalStateRect/ValueTxt");
  NumbersScroller& ValueScroller = Attach<NumbersScroller>("ValueScroller");

  Node BreakRecordStateRect = Find("BreakRecordStateRect");
  Node Scaler = Find("Scaler");
  Node Mover = Find("Mover");
  Node Effect = Find("Effect");
  std::vector<Node> Items = Mover.Children();  // by BestRecordType
};

}  // namespace solitaire
