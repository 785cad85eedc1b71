// One result of the victory panel: time, moves or score.
//
// A value that set a best pops up as a strip of the five periods' bests, which rolls to the longest period beaten.
// Any other value rolls on digit wheels beside today's best.
#pragma once

#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "foundation/config/GEnum.h"
#include "foundation/ui/NumbersScroller.h"
#include "progression/victory/CompleteRecordItem.h"

namespace solitaire {

class CompleteRecrodGroup final : public Component {
 public:
  // `trumpets` has the clips that salute a new best.
  CompleteRecrodGroup(const Node& node, GEnum::BestRecordContent content, const Node& trumpets);

  void OnLanguageChange() const;
  // Shows the game's value, which the best records must already hold. Ends when the next group may begin.
  Routine TakeEffect(int value);

 private:
  Routine RollValue(int value);
  Routine RollStrip(int period);
  int LongestPeriodBeaten() const;

  GEnum::BestRecordContent content_;
  CompleteRecordItem& RollItem;

  Node NormalStateRect = Find("NormalStateRect");
  Text TitleTxt = Find<Text>("NormalStateRect/TitleTxt");
  Text DescribeTxt = Find<Text>("NormalStateRect/DescribeTxt");
  Text ValueTxt = Find<Text>("NormalStateRect/ValueTxt");
  NumbersScroller& ValueScroller = Attach<NumbersScroller>("ValueScroller");
};

}  // namespace solitaire
