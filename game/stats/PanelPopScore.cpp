/*
 * Turns the best wins into two lists as the panel opens; entries at the same place in both belong
 * to one win.
 */
#include "game/stats/PanelPopScore.h"

#include "engine/core/Text.h"
#include "foundation/time/TimeTool.h"
#include "game/stats/ScoreRankManager.h"

namespace solitaire {

void PanelPopScore::OnOpen() {
  std::vector<std::string> scores;
  std::vector<std::string> dates;
  for (const ScoreRankManager::Win& win : ScoreRankManager::BestWins()) {
    const DateTime day = TimeTool::GetDatetimeFromUtcsecond(win.utc_seconds);
    scores.push_back(std::to_string(win.score));
    // Month and day are padded to two digits, so the fifth of March ends in 03-05.
    dates.push_back(Format("{}-{:02}-{:02}", day.year, day.month, day.day));
  }
  node().Set("scores", scores);
  node().Set("dates", dates);
}

void PanelPopScore::OnLanguageChange() {
  UIExtension::LocalizationText(Find<Text>("TextTitle"), GLanguageKey::SCORE_TITLE);
}

}  // namespace solitaire
