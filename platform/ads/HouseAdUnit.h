// One ad unit of the plug-in, showing house ads: tips about the game itself.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Node.h"
#include "platform/ads/AdRotation.h"

namespace solitaire::platform {

struct HouseAdFormat {
  const char* wire_name;  // in method names and messages
  const char* title;
  const char* template_name;
  bool is_full_screen;
  bool is_rewarded;
};

inline constexpr std::array<HouseAdFormat, 4> HOUSE_AD_FORMATS = {{
    {"Banner", "Banner", "HouseBanner", false, false},
    {"MRec", "MRec", "HouseMRec", false, false},
    {"Interstitial", "Interstitial", "HouseInterstitial", true, false},
    {"Rv", "Rewarded", "HouseVideo", true, true},
}};

class HouseAdUnit final : public Owner {
 public:
  HouseAdUnit(const HouseAdFormat& format, std::string id, bool has_fill, AdRotation& rotation)
      : format_(format), id_(std::move(id)), has_fill_(has_fill), rotation_(rotation) {}
  ~HouseAdUnit() override { view_.Destroy(); }

  // `position` is the wire code of a banner's or an MRec's place.
  void Load(int position);
  bool IsReady() const { return is_loaded_; }
  // A full-screen ad is used up by this. One that cannot show reports the failure and then a close.
  // A banner or an MRec appears as soon as it is loaded, and stays until it is hidden.
  void Show();
  void Hide();
  void SetAutoRefresh(bool enabled) { is_refreshing_ = enabled; }
  // In a word or two, for the debugger page.
  std::string Status() const;

 private:
  void Refresh();
  void UpdateView();
  void ShowFullScreen();
  void Report(std::string_view what) const;
  void Report(std::string_view what, const nlohmann::ordered_json& fields) const;

  const HouseAdFormat& format_;
  std::string id_;
  bool has_fill_;
  AdRotation& rotation_;
  int position_ = 0;
  bool is_loaded_ = false;
  bool is_wanted_ = false;
  bool is_refreshing_ = true;
  Node view_;
};

}  // namespace solitaire::platform
