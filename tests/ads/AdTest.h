// The fixture of the ad tests: the real plug-in counterpart, with a record of what it is asked.
#pragma once

#include <fstream>

#include "ads/policy/AdManager.h"
#include "ads/sdk/DedaRorBridge.h"
#include "engine/core/Text.h"
#include "engine/panels/PanelKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace solitaire {

// Tests set options before the launch, play the plug-in's answers with Report, and read the game's
// requests with TakeCalls.
class AdTest : public GameTest {
 protected:
  AdTest() {
    options.settings.ads = AdMode::All;
    // The one-letter ids turn up again as arguments in the recorded calls and as ad_id in the
    // reports.
    options.settings.ad_units = {
        {"max-banner", "B"}, {"max-mrec", "M"}, {"max-interstitial", "I"}, {"max-rewarded", "R"}};
    // Hooked in before the start, so that the calls made while the game starts are recorded too.
    options.before_start = [this] {
      if (Plugin()) Record(*Plugin());
    };
  }

  static JavaRef Plugin() { return Java().Class(DedaRorAndroid::PLUGIN_CLASS); }
  static AdManager& Ads() { return AdManager::Instance(); }
  static bool IsOnScreen(std::string_view name) { return Stage().Canvas().TryFind(name).IsShown(); }

  void SetRemoteValues(std::string_view json) { Files::WriteAtomically(data.Path() / "remote-config.json", json); }

  // Launches, and clears away the pop-ups that follow the first deal.
  void LaunchToTable() {
    Launch();
    // Pop-ups can follow one another, so each of the eight rounds closes those open by then. On
    // return the five-second fallback has passed as well, and the SDK has started unless the ad
    // mode forbids it.
    for (int second = 0; second < 8; ++second) {
      Do("wait 1");
      for (KitPanel* panel : Panels().OpenPanels()) {
        if (panel->IsPanelPop) Panels().Close(panel);
      }
    }
  }

  // Plays the plug-in's part.
  void Report(const std::string& what, const std::string& id, Json fields = Json::object()) {
    // Report("RvClosed", "R") sends the type OnRvClosedCallback with the ad_id R. These two
    // replace fields of the same name; the others are kept.
    fields.update({{"type", "On" + what + "Callback"}, {"ad_id", id}});
    Message(fields.dump());
  }
  void Message(const std::string& text) {
    Java().SendMessage("DedaRorCallbacks", "OnZythCallback", text);
    // A frame runs before this returns, so a test can check the effect at once.
    pilot().Frame();
  }

  // Each call as "method(first,second)".
  void Record(JavaObject& object) {
    object.Called.Connect(recorder_, [this](std::string_view method, const JavaArguments& arguments) {
      std::vector<std::string> texts;
      for (const JavaValue& argument : arguments) texts.push_back(Describe(argument));
      calls.push_back(Format("{0}({1})", method, JoinText(texts, ",")));
    });
  }
  // The recorded calls that begin so. The record starts afresh.
  std::vector<std::string> TakeCalls(std::string_view prefix = {}) {
    // Calls that do not match are discarded as well, so two takes with different prefixes cannot
    // look at the same stretch. getPlatform() is left out even without a prefix.
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix) || call == "getPlatform()"; });
    return std::exchange(calls, {});
  }

  // The names of the analytics events in the journal that contain `part`.
  std::vector<std::string> Journalled(std::string_view part) {
    std::vector<std::string> events;
    // Reads from the start of the file each time, so unlike TakeCalls it gives events again that
    // were seen before.
    std::ifstream journal(data.Path() / "journal.jsonl");
    for (std::string line; std::getline(journal, line);) {
      const Json entry = Json::parse(line);
      const std::string event = entry["event"];
      if (entry["sdk"] == "analytics" && event.find(part) != std::string::npos) events.push_back(event);
    }
    return events;
  }

  std::vector<std::string> calls;

 private:
  // Objects have no readable text of their own, so expectations see the word "object" for them and
  // "null" for an empty value.
  static std::string Describe(const JavaValue& value) {
    return std::visit(
        []<typename T>(const T& held) -> std::string {
          if constexpr (std::is_same_v<T, std::monostate>) {
            return "null";
          } else if constexpr (std::is_same_v<T, JavaRef>) {
            return "object";
          } else {
            return fmt::format("{}", held);
          }
        },
        static_cast<const JavaValue::variant&>(value));
  }

  Owner recorder_;
};

}  // namespace solitaire
