/*
 * Keeps the choice in a field while the panel is open and stores it only at Done, so closing the
 * panel otherwise leaves the stored mode alone. One index serves as the stored value, the place in
 * items_ and the place in both key arrays, which must therefore keep the same order.
 */
#include "table/screens/PanelPopChangeScoreMode.h"

#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "table/screens/PanelPopChangeScoreModeRemind.h"

namespace solitaire {
namespace {

constexpr std::array<std::string_view, 3> EXPLANATION_KEYS = {GLanguageKey::CHANGE_SCORE_MODE_STANDARD_DES,
                                                              GLanguageKey::CHANGE_SCORE_MODE_VEGAS_DES,
                                                              GLanguageKey::CHANGE_SCORE_MODE_VEGAS_CUMULATIVE_DES};

int StoredMode() { return Contains::ScoreMode.Get(); }

}  // namespace

void PanelPopChangeScoreMode::OnInit() {
  BindCloseButton();
  OnButton(BtnDone.btn, [this] { OnDoneClick(); });
  for (int mode = 0; mode < std::ssize(items_); ++mode) {
    OnButton(items_.at(mode)->GetButton(), [this, mode] { OnItemClick(mode); });
  }
}

void PanelPopChangeScoreMode::OnOpen() {
  _curScoreMode = StoredMode();
  RuvoLog::Log(*this, "TestCase", "now current game mode :{0}", _curScoreMode);
  // Goes through the click handler, so the stored mode starts out marked and Done without a choice
  // stores it again.
  OnItemClick(_curScoreMode);
}

void PanelPopChangeScoreMode::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::CHANGE_SCORE_MODE_TITILE);
  BtnDone.LocalizationText(GLanguageKey::CHANGE_SCORE_MODE_DONE);
  for (std::size_t mode = 0; mode < items_.size(); ++mode) {
    items_.at(mode)->SetData(Localize(MODE_NAME_KEYS.at(mode)), Localize(EXPLANATION_KEYS.at(mode)));
  }
}

void PanelPopChangeScoreMode::OnItemClick(int mode) {
  _curSelectScoreMode = mode;
  for (int item = 0; item < std::ssize(items_); ++item) items_.at(item)->SetSelectState(item == mode);
}

void PanelPopChangeScoreMode::OnDoneClick() {
  Contains::ScoreMode.Set(_curSelectScoreMode);
  RuvoLog::Log(*this, "TestCase", "test current game mode :{0}", StoredMode());
  Events().Send(GEvent::On_Score_Mode_Updata);
  CloseSelf();
  // _curScoreMode still holds the mode from the opening. Going from 0 to 1 brings the reminder;
  // going to 1 and back to 0 does not, though the event is sent in both cases.
  if (_curSelectScoreMode != _curScoreMode) Panels().Open<PanelPopChangeScoreModeRemind>();
}

}  // namespace solitaire
