/*
 * Plays the part of one ad slot and reports to the game by messages. A unit that is not
 * full-screen appears once it is both wanted and loaded, in whichever order Show and Load come,
 * and then refreshes on a timer. A full-screen unit uses up its load with each showing and opens
 * an AdOverlay whose closing is reported.
 */
#include "platform/ads/HouseAdUnit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/panels/PanelKit.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/PluginMessage.h"

namespace solitaire::platform {
namespace {

constexpr double VIDEO_SECONDS = 5;
constexpr double THANKS_SECONDS = 0.6;
// The game shows its banner when one is reported loaded. The first report comes while the game is still starting and
// is passed over, so the second follows soon.
constexpr double FIRST_REFRESH_SECONDS = 3;
constexpr double REFRESH_SECONDS = 30;

}  // namespace

void HouseAdUnit::Load(int position) {
  if (!has_fill_) return Report("LoadFailed", {{"error", "No fill"}});
  position_ = position;
  is_loaded_ = true;
  Report("Loaded");
  if (format_.is_full_screen) return;

  UpdateView();
  // A repeated Load ends the earlier timer first; otherwise two refresh chains would run side by
  // side.
  EndAll();
  After(
      FIRST_REFRESH_SECONDS, [this] { Refresh(); }, TimeBase::Unscaled);
}

void HouseAdUnit::Show() {
  if (format_.is_full_screen) return ShowFullScreen();
  is_wanted_ = true;
  UpdateView();
}

void HouseAdUnit::Hide() {
  is_wanted_ = false;
  UpdateView();
}

std::string HouseAdUnit::Status() const {
  if (view_.IsShown()) return "On screen";
  if (is_loaded_) return "Ready";
  return has_fill_ ? "Not loaded" : "No fill";
}

void HouseAdUnit::Refresh() {
  // The next round is booked before the check, so the chain goes on while refreshing is switched
  // off and takes effect again once it is switched on.
  After(
      REFRESH_SECONDS, [this] { Refresh(); }, TimeBase::Unscaled);
  if (!is_refreshing_) return;
  if (view_.IsShown()) view_.Set("turn", rotation_.Next());
  Report("Loaded");
}

void HouseAdUnit::UpdateView() {
  const bool is_visible = is_wanted_ && is_loaded_;
  if (is_visible && !view_) {
    view_ = PanelKit::Place(format_.template_name, UILevel::Overlay);
    view_.Set("z", view_.GetNumber("z") - 1);  // under the full-screen pages
    view_.Set("position", position_);
    view_.Set("turn", rotation_.Next());
  }
  view_.SetActive(is_visible);
}

void HouseAdUnit::ShowFullScreen() {
  if (view_.IsShown()) return;  // the close of the ad on screen answers this request too
  if (!std::exchange(is_loaded_, false)) {
    // Closed follows although nothing was opened, so that a game waiting for the end of the ad can
    // go on.
    Report("DisplayFailed", {{"error", "No ad is loaded"}});
    return Report("Closed");
  }
  AdOverlay& page = AdOverlay::Open(format_.template_name, Guard([this] { Report("Closed"); }));
  view_ = page.node();
  view_.Set("turn", rotation_.Next());
  Report("Displayed");
  Report("Opened");
  if (!format_.is_rewarded) return;

  view_.Set("seconds", VIDEO_SECONDS);
  // The reward comes after 5 seconds and the page closes itself at 5.6. The sequence belongs to
  // the page, so closing it earlier brings Closed without Rewarded.
  Sequence(page)
      .Then(view_.PropertyTo("progress", 1, VIDEO_SECONDS).SetEase(Ease::Linear))
      .Call(Guard([this] {
        Report("Rewarded", {{"reward_label", "reward"}, {"reward_amount", 1}});
      }))
      .Wait(THANKS_SECONDS)
      .Call([&page] { page.Close(); })
      .SetUnscaled();
}

void HouseAdUnit::Report(std::string_view what) const { Report(what, nlohmann::ordered_json::object()); }

void HouseAdUnit::Report(std::string_view what, const nlohmann::ordered_json& fields) const {
  // The id goes in first and the fields follow: a load without fill sends ad_id and then error.
  nlohmann::ordered_json all = {{"ad_id", id_}};
  all.update(fields);
  SendPluginMessage(Format("On{0}{1}Callback", format_.wire_name, what), all);
}

}  // namespace solitaire::platform
