// A row of the best records: one period's score, moves and time, with a dash where there is none yet.
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/time/TimeTool.h"
#include "game/stats/BestRecordManager.h"

namespace solitaire {

class StatisticsBestItem final : public Component {
 public:
  using Component::Component;

  void SetContentByKey(std::string_view titleKey) const { UIExtension::LocalizationText(Title, titleKey); }
  void SetValue(const BestRecordInfoStruct& best) const {
    Score.SetText(best.Score > 0 ? std::to_string(best.Score) : "-");
    Moves.SetText(best.Moves > 0 ? std::to_string(best.Moves) : "-");
    Time.SetText(best.Time > 0 ? TimeTool::FormatSecondToMMSS(best.Time) : "-");
  }

 private:
  Text Title = Find<Text>("Title");
  Text Score = Find<Text>("Score");
  Text Moves = Find<Text>("Moves");
  Text Time = Find<Text>("Time");
};

}  // namespace solitaire
