// The four ad formats. All that differs between them by name only is in this one table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ads/sdk/ZythConstants.h"

namespace solitaire {

enum class AdType { Banner, MRec, Interstitial, RewardedVideo };

struct AdFormat {
  AdType type;
  std::string_view text;        // the kind of ad, for people
  std::string_view name;        // in log lines and the extra-parameter call
  std::string_view wire_name;   // in the plug-in's other methods and in its messages
  std::string_view switch_key;  // the remote value that can turn the format off
  std::string_view setting_name;
  bool is_full_screen;  // the others stand at a position beside the game
};

// clang-format off
inline constexpr std::array<AdFormat, 4> AD_FORMATS = {{
  {AdType::Banner,        "Banner_Default",             "Banner",       "Banner",       ZythRemoteConfigKeys::AdSdkEnableBanner,       "banner",       false},
  {AdType::MRec,          "MRec_Default",               "MRec",         "MRec",         ZythRemoteConfigKeys::AdSdkEnableMRec,         "mrec",         false},
  {AdType::Interstitial,  "Interstitial_Default",       "Interstitial", "Interstitial", ZythRemoteConfigKeys::AdSdkEnableInterstitial, "interstitial", true},
  {AdType::RewardedVideo, "RewardedVideo_MainRewarded", "Rewarded",     "Rv",           ZythRemoteConfigKeys::AdSdkEnableRewarded,     "rewarded",     true},
}};
// clang-format on

constexpr const AdFormat& FormatOf(AdType type) { return AD_FORMATS.at(static_cast<std::size_t>(type)); }
constexpr std::string_view ToString(AdType type) { return FormatOf(type).text; }

}  // namespace solitaire
