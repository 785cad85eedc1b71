// The names of the remote-configuration values.
#pragma once

#include <string_view>

namespace solitaire {

namespace FirebaseKey {

// Keys are matched by their exact text, so the mixed spelling must stay as the server has it. Each
// key of this first group gets a default in FirebaseManager's constructor.
inline constexpr std::string_view INTERSTITIAL_LIMIT = "Interstitial_limit";
inline constexpr std::string_view UPDATE_WINDOW = "UPDATE_WINDOW";
inline constexpr std::string_view GDPR_SHOW = "boolean_gdpr_show";
inline constexpr std::string_view USE_AMAZON_LOGIC = "use_amazon_logic";
inline constexpr std::string_view AB_Test_Interstitial_Next_Interval = "interstitial_next_interval";
inline constexpr std::string_view Ad_Value_Remote_Config_TOP10 = "s_ad_top10percent";
inline constexpr std::string_view Ad_Value_Remote_Config_TOP20 = "s_ad_top20percent";
inline constexpr std::string_view Ad_Value_Remote_Config_TOP30 = "s_ad_top30percent";
inline constexpr std::string_view Ad_Value_Remote_Config_TOP40 = "s_ad_top40percent";
inline constexpr std::string_view adsdk_fb_threshold = "adsdk_fb_threshold";

// These have no default.
inline constexpr std::string_view Ad_Value_Remote_Config_TOP50 = "s_ad_top50percent";
// Until a value has been fetched, a FirebaseManager getter asked for one of these throws
// std::logic_error.
inline constexpr std::string_view Ad_Value_Remote_Config_TOP60 = "s_ad_top60percent";
inline constexpr std::string_view ad_md_style = "ad_md_style";
inline constexpr std::string_view adsdk_log_level = "adsdk_log_level";

}  // namespace FirebaseKey

// Names that are taken on the server, though the game reads none of them from here.
namespace GFirebaseKey {

inline constexpr std::string_view interstitial_ad_scene = "interstitial_ad_scene";
inline constexpr std::string_view interstitial_ad_interval = "interstitial_ad_interval";
inline constexpr std::string_view update_popup = "update_popup";
// Aliases, so that the two names of one key cannot drift apart.
inline constexpr std::string_view boolean_gdpr_show = FirebaseKey::GDPR_SHOW;
inline constexpr std::string_view use_amazon_logic = FirebaseKey::USE_AMAZON_LOGIC;

}  // namespace GFirebaseKey

// What the remote configuration answers until it has been fetched.
namespace GConstDefine {

// With this default UpdateCheck asks for an update on 1.7.5 but not on 1.7.6. It reads only the
// version and forced_updating, whose text "1" becomes the number 1. Defaults do not pass through
// IsUpdateWindow, so an edit here must keep the JSON and the version readable.
inline constexpr std::string_view UPDATE_INFO =
    R"({"upgdate_to_version":"1.7.6","update_text":"In the latest version, the game experience has been optimized. )"
    R"(We sincerely invite you to upgrade to the V1.2.0.","can_close":"1","forced_updating":"1"})";
inline constexpr bool IS_SHOW_GDPR = false;
inline constexpr bool USE_AMAZON_LOGIC = false;
// Read as a double, 0.4f is about 0.400000006, so compare these shares by order, not for equality.
inline constexpr float Ad_Value_Remote_Config_TOP10 = 0.4f;
inline constexpr float Ad_Value_Remote_Config_TOP20 = 0.3f;
inline constexpr float Ad_Value_Remote_Config_TOP30 = 0.2f;
inline constexpr float Ad_Value_Remote_Config_TOP40 = 0.1f;
// Zero is not the same as -1, which stands for no interstitial after a game at all.
inline constexpr int AB_Test_interstitial_next_interval = 0;

}  // namespace GConstDefine

}  // namespace solitaire
