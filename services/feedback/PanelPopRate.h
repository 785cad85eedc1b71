// Asks for a rating, once for each install. Five stars lead to the store page, fewer to the feedback form.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopRateData {};

class PanelPopRate final : public Panel<PanelPopRateData> {
 public:
  static constexpr std::string_view NAME = "PanelPopRate";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void ChooseStar(int index);
  bool IsTopRating() const { return _rate + 1 == std::ssize(_btnStarList); }
  void Submit();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnSubmit = Attach<BtnBase>("BtnSubmit");
  std::vector<Node> _btnStarList = Find("ImgStarsHolder").Children();
  BreatheAni& lastStarBreatheAni = _btnStarList.back().Add<BreatheAni>();
  int _rate = 0;  // the index of the chosen star
};

}  // namespace solitaire
