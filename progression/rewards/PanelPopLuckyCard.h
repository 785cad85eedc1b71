// The lucky card: five coin cards are shown, turned down and shuffled, and the player picks one.
// No screen opens it at present.
#pragma once

#include <vector>

#include "foundation/ui/ImgFlipCard.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLuckyCardData {};

class PanelPopLuckyCard final : public Panel<PanelPopLuckyCardData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLuckyCard";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  void SetCardData() const;
  Routine OpenAnimation();
  Tween OpenCardAnim();
  void SetCardsInteractable(bool interactable) const;
  void OnCardClick(const ImgFlipCard& card);
  void OnCoinsGranted();

  Node ObjEffect = Find("ObjEffect");
  Text TextDes = Find<Text>("TextDes");
  Text TextCountLeft = Find<Text>("TextCountLeft");

  std::vector<ImgFlipCard*> cards_;
};

}  // namespace solitaire
