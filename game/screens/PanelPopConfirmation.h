// Asks before the draw mode changes or the statistics are reset. The answer's callback runs before the dialog closes.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

enum class ConfirmationType { ThreeCardMode, ResetStaisticsData };

// The callbacks belong to the buttons, not to their labels: for ThreeCardMode, BtnSure reads "Not Now" and BtnNo "Yes".
struct PanelPopConfirmationData {
  ConfirmationType confirmationType = ConfirmationType::ThreeCardMode;
  Action OnYesComplete{};  // BtnSure
  Action OnNoComplete{};   // BtnNo
  Action OnCloseComplete{};
};

class PanelPopConfirmation final : public Panel<PanelPopConfirmationData> {
 public:
  static constexpr std::string_view NAME = "PanelPopConfirmation";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void Answer(const Action& callback);

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnSure = Attach<BtnBase>("BtnSure");
  BtnBase& BtnNo = Attach<BtnBase>("BtnNo");
};

}  // namespace solitaire
