// The ad SDK's fixed names, and its enumerations with the codes that they travel as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solitaire {

// The plug-in tells a missing text from an empty one.
using NullableText = std::optional<std::string>;

// The order is the code: ToInt casts the enumerator, from 0 for BottomCenter to 8 for TopRight, so
// a new position in the middle would shift the codes after it.
enum class AdPosition {
  BottomCenter,
  Centered,
  TopCenter,
  BottomLeft,
  BottomRight,
  CenterLeft,
  CenterRight,
  TopLeft,
  TopRight
};
enum class Mediation { Max, Admob };
enum class GdprTool { Max, GoogleUmp };
enum class CountedEvent { Top10, Top20, Top30, Top40, Top50, Top60 };

constexpr int ToInt(AdPosition position) {
  // BottomCenter fails the first comparison but gets its own code, 0, all the same; a value
  // outside the enumeration is sent as BottomCenter too.
  return position >= AdPosition::Centered && position <= AdPosition::TopRight ? static_cast<int>(position) : 0;
}
constexpr int ToInt(Mediation mediation) { return mediation == Mediation::Admob ? 1 : 0; }
constexpr int ToInt(GdprTool tool) { return tool == GdprTool::GoogleUmp ? 1 : 0; }
// Codes start at 1, one above the enumerator: Top10 gives 1 and Top60 gives 6. A value outside the
// enumeration gives -1, which is no event's code.
constexpr int ToInt(CountedEvent event) {
  return event >= CountedEvent::Top10 && event <= CountedEvent::Top60 ? static_cast<int>(event) + 1 : -1;
}
// The reverse of ToInt(Mediation) for 0 and 1. Any other code, such as 2 or -1, falls back to Max
// instead of failing.
constexpr Mediation ToMediation(int code) { return code == 1 ? Mediation::Admob : Mediation::Max; }
// The remote configuration uses the same codes as the plug-in.
constexpr Mediation Rc2Mediation(int value) { return ToMediation(value); }

namespace ZythRemoteConfigKeys {
inline constexpr std::string_view AdSdkMediation = "ad_md_style";
inline constexpr std::string_view AdSdkEnableBanner = "adsdk_enable_banner";
inline constexpr std::string_view AdSdkEnableMRec = "adsdk_enable_mrec";
inline constexpr std::string_view AdSdkEnableInterstitial = "adsdk_enable_interstitial";
inline constexpr std::string_view AdSdkEnableRewarded = "adsdk_enable_rewarded";
}  // namespace ZythRemoteConfigKeys

namespace ZythAdEvents {
// These texts are also the keys by which ZythAdjustTokens finds a slot, compared exactly and with
// regard to case.
inline constexpr std::string_view EventTop10 = "AdLTV_OneDay_Top10Percent";
inline constexpr std::string_view EventTop20 = "AdLTV_OneDay_Top20Percent";
inline constexpr std::string_view EventTop30 = "AdLTV_OneDay_Top30Percent";
inline constexpr std::string_view EventTop40 = "AdLTV_OneDay_Top40Percent";
inline constexpr std::string_view EventTop50 = "AdLTV_OneDay_Top50Percent";
inline constexpr std::string_view EventTop60 = "AdLTV_OneDay_Top60Percent";
inline constexpr std::string_view EventADImpressionRevenue = "Ad_Impression_Revenue";
inline constexpr std::string_view EventTotalAdsRevenue = "Total_Ads_Revenue_001";
}  // namespace ZythAdEvents

namespace ZythAdShowLimitation {
inline constexpr std::string_view ADNotReady = "Ad Not Ready";
}  // namespace ZythAdShowLimitation

}  // namespace solitaire
