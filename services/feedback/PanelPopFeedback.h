// The feedback form: at least one ticked issue and, with an e-mail address to answer to, any free text.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

// One issue that can be ticked.
struct ObjFeedbackItem {
  Text TextItemTitle;
  Toggle& ToggleBtn;
};

struct PanelPopFeedbackData {};

class PanelPopFeedback final : public Panel<PanelPopFeedbackData> {
 public:
  static constexpr std::string_view NAME = "PanelPopFeedback";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnIssueChange(int row, bool isOn);
  void ShowChoiceMissing(bool isMissing) const;
  Routine Shake() const;
  void Submit();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  InputField InputFieldAnswer = Find<InputField>("InputFieldAnswer");
  InputField InputFieldEmail = Find<InputField>("InputFieldEmail");
  Button BtnCleanEmail = Find<Button>("BtnCleanEmail");
  BtnBase& BtnSubmit = Attach<BtnBase>("BtnSubmit");
  std::vector<ObjFeedbackItem> _objFeedbackItems;
  std::vector<int> _iseussItems;  // the numbers of the ticked rows, from 1, in the order of ticking
  bool _isSubmited = false;
  Job shake_;
};

}  // namespace solitaire
