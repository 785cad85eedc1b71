// The configuration values. The application fills them from its settings before the game starts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace solitaire {

struct GameConfig final : Singleton<GameConfig> {
  static constexpr std::string_view Project_Name = "MainGame";
  static constexpr std::string_view PackageName = "com.example.solitaire";

  // Server roots, without a closing slash.
  std::string URL_PRODUCT_ROOT;
  std::string URL_TEST_ROOT;
  std::string URL_ACCOUNT_ROOT;
  std::string URL_ADS_LOG_ROOT;
  std::string RATE_FEEDBACK_URL;

  // Links that open in the browser.
  std::string URL_Privacy;
  std::string URL_Terms;
  std::string URL_STORE;
  std::string URL_FACEBOOK_LIKE;
  std::string URL_Partners;

  // The request-signing constant. It is never logged or shown.
  std::string MD5_Key;
  // Ad unit ids by the name of the unit; one that is missing keeps its default.
  std::map<std::string, std::string> AdUnitIds;
  // The tab taps in the theme shop that show the developer button; empty when there is no such sequence.
  std::vector<int> CheatCode;
};

}  // namespace solitaire
