/*
 * Starts the application under the pilot and turns failed commands into exceptions, while a log
 * tap gathers lines for Logged. The tap is in place before Launch, so lines from the start-up are
 * gathered too.
 */
#include "tests/support/GameTest.h"

namespace solitaire {

GameTest::GameTest()
    : options{.settings = {.data_dir = data.Path()}, .seed = 1, .now = DateTime{2026, 3, 10, 9}},
      tap_([this](Log::Level /*level*/, std::string_view line) {
        EXPECT_FALSE(line.starts_with("Qt: ")) << line;
        const std::scoped_lock lock(log_mutex_);
        log_.append(line) += '\n';
      }) {}

void GameTest::Launch() { pilot_.emplace(options); }

void GameTest::LaunchToTable() {
  Launch();
  table().Settle();
}

Json GameTest::Do(const std::string& command) {
  Json answer = pilot().Run(command);
  // A failure is only a field in the reply, so a test that expects a refusal calls pilot().Run
  // itself.
  if (answer["ok"] != true) throw PilotError(command + ": " + answer["error"].get<std::string>());
  return answer;
}

std::string GameTest::TextOf(const std::string& name, const std::string& panel) {
  const Json answer = Do("texts " + panel);
  for (const Json& text : answer["texts"]) {
    if (text["name"] == name) return text["text"];
  }
  throw PilotError("no text named " + name + " is shown");
}

std::string GameTest::Logged() {
  const std::scoped_lock lock(log_mutex_);
  return log_;
}

}  // namespace solitaire
