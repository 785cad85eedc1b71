/*
 * Runs the feedback form: it collects ticked issues, free text and an address, checks them and
 * sends them once. OnInit makes one row for each child of ChkItems and ties its toggle to
 * OnIssueChange, which keeps the ticked numbers that Submit turns into labels. OnOpen resets the
 * whole form, so one panel can serve several openings. After sending, the form waits for the
 * answer, then closes and leaves a toast.
 */
#include "services/feedback/PanelPopFeedback.h"

#include "engine/core/Text.h"
#include "engine/time/Clock.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/util/Util.h"
#include "services/feedback/RateFeedbackNetworkTool.h"

namespace solitaire {
namespace {

constexpr double SHAKE_SECONDS = 0.5;
constexpr double SHAKE_PIXELS = 10;

// The row number is added to the key's text, so the language data needs a key for each child of
// ChkItems. The server gets the label in the player's language.
std::string IssueLabel(int row) { return Localize(Format("{}{}", GLanguageKey::RATE_FEEDBACK_THEME, row)); }

}  // namespace

void PanelPopFeedback::OnInit() {
  BindCloseButton();
  OnButton(BtnSubmit.btn, [this] { Submit(); });
  BtnCleanEmail.OnClick(*this, [this] { InputFieldEmail.SetText(""); });
  for (const Node& item : Find("ChkItems").Children()) {
    _objFeedbackItems.push_back({item.Find<Text>("Title"), item.Add<Toggle>()});
    // Taken after the push, so the first row is 1, as IssueLabel and OnLanguageChange count too.
    const int row = static_cast<int>(_objFeedbackItems.size());
    _objFeedbackItems.back().ToggleBtn.ValueChanged.Connect(*this,
                                                            [this, row](bool isOn) { OnIssueChange(row, isOn); });
  }
}

void PanelPopFeedback::OnOpen() {
  _iseussItems.clear();
  _isSubmited = false;
  // Without notice, so that OnIssueChange does not run for each row; the list of ticked rows is
  // cleared by hand above.
  for (const ObjFeedbackItem& item : _objFeedbackItems) item.ToggleBtn.SetIsOnWithoutNotify(false);
  InputFieldEmail.SetText("");
  InputFieldAnswer.SetText("");
  ShowChoiceMissing(false);
}

void PanelPopFeedback::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::RATE_FEEDBACK_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::RATE_FEEDBACK_DES);
  BtnSubmit.LocalizationText(GLanguageKey::COMMON_SUBMIT);
  for (int row = 1; const ObjFeedbackItem& item : _objFeedbackItems) item.TextItemTitle.SetText(IssueLabel(row++));
  InputFieldAnswer.SetPlaceholder(Localize(GLanguageKey::RATE_FEEDBACK_ISSUES_DES));
  InputFieldEmail.SetPlaceholder(Localize(GLanguageKey::RATE_FEEDBACK_EMAIL_DES));
}

void PanelPopFeedback::OnIssueChange(int row, bool isOn) {
  // Erasing first keeps a row from being listed twice. Ticking 1 and 2, then 1 off and on again,
  // leaves 2, 1.
  std::erase(_iseussItems, row);
  if (isOn) _iseussItems.push_back(row);
  ShowChoiceMissing(false);
}

void PanelPopFeedback::ShowChoiceMissing(bool isMissing) const { TextDes.Set("isChoiceMissing", isMissing); }

Routine PanelPopFeedback::Shake() const {
  // With frames of 0.125 seconds the text jumps four times, at 0, 0.125, 0.25 and 0.375, and then
  // returns to its place.
  for (double time = 0; time < SHAKE_SECONDS; time += Clock().DeltaTime()) {
    TextDes.SetLocalX(Rng().Between(-SHAKE_PIXELS, SHAKE_PIXELS));
    co_await NextFrame();
  }
  TextDes.SetLocalX(0);
}

void PanelPopFeedback::Submit() {
  if (_isSubmited) return;
  ShowChoiceMissing(_iseussItems.empty());
  if (_iseussItems.empty()) {
    // Stops a shake still running, so that two do not move the text at once. The new one ends by
    // setting it back to 0, wherever the old one left it.
    shake_.Cancel();
    shake_ = StartRoutine(Shake());
    return;
  }

  // Read now, not when editing ends: the field may still have the focus.
  const std::string othersIssuesContent = InputFieldAnswer.Content();
  const std::string email = InputFieldEmail.Content();
  // Ticked issues alone may go without an address. Free text needs one, and a malformed address is
  // refused even when there is no text.
  if (!Util::IsEmail(email) && !(email.empty() && othersIssuesContent.empty())) {
    return ToastSystem::Instance().ShowToast(Localize(GLanguageKey::RATE_FEEDBACK_INCORRECT_EMAIL));
  }

  // Set only after the checks, so a refused form can be mended and sent again, while a second
  // press during the wait does nothing.
  _isSubmited = true;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  std::vector<std::string> answers;
  for (const int row : _iseussItems) answers.push_back(IssueLabel(row));
  // Only the closing is guarded by the panel's life; the toast still appears when the player has
  // closed the form before the answer.
  const auto show_result = [close = Guard([this] { CloseSelf(); })](bool isSuccess) {
    close();
    ToastSystem::Instance().ShowToast(
        Localize(isSuccess ? GLanguageKey::RATE_FEEDBACK_SEND_SUCCESS : GLanguageKey::RATE_FEEDBACK_SEND_FAILED));
  };
  RateFeedbackNetworkTool::Instance().SendFeedback(answers, othersIssuesContent, show_result, email);
}

}  // namespace solitaire
