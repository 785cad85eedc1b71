// The names of the analytics events and of their parameters. The event names are also the ids of the two analytics
// design tables.
#pragma once

#include <string_view>

#include "foundation/ui/AdTypes.h"

namespace solitaire::GAnalyticKey {

#define ANALYTIC_KEY(name) inline constexpr std::string_view name = #name

// Offers of a rewarded video
ANALYTIC_KEY(Ad_level_clear_show);
ANALYTIC_KEY(Ad_shop_show);
ANALYTIC_KEY(Ad_free_magic_show);
ANALYTIC_KEY(Ad_luckywheel_show);
ANALYTIC_KEY(Ad_first_win_show);
ANALYTIC_KEY(Ad_luckyw_double_show);

// Consent
ANALYTIC_KEY(show_sdk_consent_privacy);
ANALYTIC_KEY(show_sdk_consent_option);
ANALYTIC_KEY(click_sdk_consent_save_accept);
ANALYTIC_KEY(click_sdk_consent_save_reject);
ANALYTIC_KEY(click_sdk_consent_accept);
ANALYTIC_KEY(click_sdk_consent_more);
ANALYTIC_KEY(consent_gdpr_yes);
ANALYTIC_KEY(consent_gdpr_no);
ANALYTIC_KEY(consent_gdpr_reprompt);
ANALYTIC_KEY(ATT_start);
ANALYTIC_KEY(ATT_step1_click);
ANALYTIC_KEY(ATT_step2_click);
ANALYTIC_KEY(ATT_authorized);
ANALYTIC_KEY(ATT_denied);
ANALYTIC_KEY(idfa_user);
ANALYTIC_KEY(Nonidfa_user);

// Ad value
ANALYTIC_KEY(AdLTV_OneDay_Top10Percent);
ANALYTIC_KEY(AdLTV_OneDay_Top20Percent);
ANALYTIC_KEY(AdLTV_OneDay_Top30Percent);
ANALYTIC_KEY(AdLTV_OneDay_Top40Percent);
ANALYTIC_KEY(AdLTV_OneDay_Top50Percent);
ANALYTIC_KEY(AdLTV_OneDay_Top60Percent);
ANALYTIC_KEY(Ad_Impression_Revenue);
ANALYTIC_KEY(Total_Ads_Revenue_001);
ANALYTIC_KEY(TotalAdsRevenueFbToken);

// Milestones: the prefix and the number of games won
ANALYTIC_KEY(tutorail_finish);
ANALYTIC_KEY(level_clear_);
ANALYTIC_KEY(level_clear_1);
ANALYTIC_KEY(level_clear_2);
ANALYTIC_KEY(level_clear_3);
ANALYTIC_KEY(level_clear_4);
ANALYTIC_KEY(level_clear_5);
ANALYTIC_KEY(level_clear_6);
ANALYTIC_KEY(level_clear_7);
ANALYTIC_KEY(level_clear_8);
ANALYTIC_KEY(level_clear_9);
ANALYTIC_KEY(level_clear_10);
ANALYTIC_KEY(level_clear_20);

// Screens and buttons
ANALYTIC_KEY(first_victory_show);
ANALYTIC_KEY(first_victory_reward_click);
ANALYTIC_KEY(rate_us_show);
ANALYTIC_KEY(rate_us_submit);
ANALYTIC_KEY(paused_page_show);
ANALYTIC_KEY(paused_page_start_click);
ANALYTIC_KEY(game_main_hints_click);
ANALYTIC_KEY(game_main_undo_click);
ANALYTIC_KEY(game_main_magic_click);
ANALYTIC_KEY(magic_get_coins);
ANALYTIC_KEY(magic_get_ad);
ANALYTIC_KEY(game_cpl);
ANALYTIC_KEY(endpage_next_click);
ANALYTIC_KEY(store_get_coins_rv_click);
ANALYTIC_KEY(daily_reward_get);
ANALYTIC_KEY(daily_challenge_rv_click);

// Parameters
ANALYTIC_KEY(id);
ANALYTIC_KEY(games);
ANALYTIC_KEY(step);
ANALYTIC_KEY(time);
ANALYTIC_KEY(score);
ANALYTIC_KEY(poker_type);
ANALYTIC_KEY(theme_front);
ANALYTIC_KEY(theme_back);
ANALYTIC_KEY(theme_board);
ANALYTIC_KEY(sound);
ANALYTIC_KEY(game_mode);
ANALYTIC_KEY(time_show);
ANALYTIC_KEY(left_mode);
ANALYTIC_KEY(hide_toolbar);
ANALYTIC_KEY(eureka);
inline constexpr std::string_view IQ_mode = "IQ mode";
ANALYTIC_KEY(star);
ANALYTIC_KEY(hint);
ANALYTIC_KEY(undo);
ANALYTIC_KEY(type);
ANALYTIC_KEY(score_type);
ANALYTIC_KEY(new_record);
ANALYTIC_KEY(card_mode);
ANALYTIC_KEY(level);
ANALYTIC_KEY(scoring_standard);
ANALYTIC_KEY(quantity_special);
ANALYTIC_KEY(match_data);
ANALYTIC_KEY(section);
ANALYTIC_KEY(error);

#undef ANALYTIC_KEY

// The event for a stage of a rewarded video. Most have none and answer the empty name, for which nothing is sent.
constexpr std::string_view RewardedVideoLog(RewardedVideoType placement, AdStatus status) {
  if (status != AdStatus::UIShow) return {};
  switch (placement) {
    case RewardedVideoType::LevelClear:
      return Ad_level_clear_show;
    case RewardedVideoType::Shop:
      return Ad_shop_show;
    case RewardedVideoType::Magic:
      return Ad_free_magic_show;
    case RewardedVideoType::Dial:
      return Ad_luckywheel_show;
    case RewardedVideoType::FirstVictory:
      return Ad_first_win_show;
    case RewardedVideoType::TutorialDial:
      return Ad_luckyw_double_show;
    default:
      return {};
  }
}

// No stage of an interstitial has an event.
constexpr std::string_view InterstitialLog(InterstitialType /*placement*/, AdStatus /*status*/) { return {}; }

}  // namespace solitaire::GAnalyticKey
