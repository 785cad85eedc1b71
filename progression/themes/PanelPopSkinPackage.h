// Offers a choice of up to three themes, one of which is given for a rewarded video. No screen opens it yet.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "progression/themes/ThemePackageManager.h"

namespace solitaire {

struct PanelPopSkinPackageData {};

class PanelPopSkinPackage final : public Panel<PanelPopSkinPackageData> {
 public:
  static constexpr std::string_view NAME = "PanelPopSkinPackage";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  Button OfferView(int index) const;
  void Choose(int index);
  void Claim(const OwedReward& theme);

  Text TextTitle = Find<Text>("TextTitle");
  Text TextChooseDes = Find<Text>("TextChooseDes");
  Text TextRvDes = Find<Text>("TextRvDes");
  Text TextAllOwned = Find<Text>("TextAllOwned");
  BtnBase& BtnRv = Attach<BtnBase>("BtnRv");

  std::vector<ThemePackageData> offers_;
  int chosen_ = 0;
};

}  // namespace solitaire
