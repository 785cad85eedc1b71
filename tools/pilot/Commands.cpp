/*
 * Turns one line of text into a call on the pilot and a JSON answer. Run takes the first word as
 * the command's name, finds its handler in a table, and passes on the Words, from which the
 * handler reads its arguments in order. A PilotError thrown on the way, by the parsing or by the
 * pilot, becomes an answer with "ok" false, so the caller can go on with the next line. Other
 * exceptions pass through.
 */
#include "tools/pilot/Commands.h"

#include <QQuickWindow>
#include <nlohmann/json.hpp>

#include "engine/panels/PanelKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

double NextSeconds(Words& words) {
  constexpr double LONGEST = 1e8;
  const auto seconds = words.NextNumber<double>();
  // Written as a negated range because every comparison with NaN is false: NaN is refused here,
  // where "below 0 or above LONGEST" would let it through. Infinity fails the upper bound.
  if (!(seconds >= 0 && seconds <= LONGEST)) throw PilotError("the time is out of range");
  return seconds;
}

// Canvas pixels from the top left, as in a screenshot.
Vec2 NextPoint(Words& words) {
  const double x = words.NextNumber();
  return Stage().WindowToWorld({x, double(words.NextNumber())});
}

// A key alone reads the preference and answers null when it is not set. With more words it writes:
// a value that parses as a number is stored as an int, anything else as a string with its inner
// spaces kept.
void Pref(Pilot& pilot, Words& words, Json& answer) {
  const std::string key = words.Next();
  if (words.IsEmpty()) {
    const auto found = Prefs().All().find(key);
    answer["value"] = found == Prefs().All().end()
                          ? Json()
                          : std::visit([](const auto& value) { return Json(value); }, found->second);
    return;
  }
  const std::string value = words.Rest();
  if (const std::optional<int> number = ParseNumber(value)) {
    Prefs().SetInt(key, *number);
  } else {
    Prefs().SetString(key, value);
  }
  pilot.Frame();
}

void SetClock(Pilot& /*pilot*/, Words& words, Json& /*answer*/) {
  const std::optional<DateTime> now = DateTime::Parse(words.Next());
  if (!now) throw PilotError("expected a time such as 2026-03-10T09:00:00");
  // No frame is played here; the game first steps under the new time with the next command that
  // plays one.
  Clock().SetWallClock(*now);
}

void Texts(Pilot& /*pilot*/, Words& words, Json& answer) {
  const std::vector<KitPanel*> open = Panels().OpenPanels();
  // Without a name this takes the last of the open panels. No open panel at all leaves a null
  // pointer, which the check below turns into an error.
  const KitPanel* panel = !words.IsEmpty() ? Panels().Get(words.Next()) : open.empty() ? nullptr : open.back();
  if (!panel) throw PilotError("no such panel is open");
  answer["texts"] = ShownTexts(panel->node());
}

Commands AllCommands() {
  Commands commands = {
      {"wait", [](Pilot& pilot, Words& words, Json&) { pilot.Wait(NextSeconds(words)); }},
      {"idle", [](Pilot& pilot, Words& words, Json& answer) { answer["wakes"] = pilot.Idle(NextSeconds(words)); }},
      {"tap", [](Pilot& pilot, Words& words, Json&) { pilot.Tap(words.Next()); }},
      {"type",
       [](Pilot& pilot, Words& words, Json&) {
         const std::string path = words.Next();
         pilot.Type(path, words.Rest());
       }},
      {"back", [](Pilot& pilot, Words&, Json&) { pilot.PressKey(Qt::Key_Escape); }},
      {"background", [](Pilot& pilot, Words& words, Json&) { pilot.Background(NextSeconds(words)); }},
      {"open",
       [](Pilot& pilot, Words& words, Json&) {
         OpenPanelByName(words.Next());
         pilot.Frame();
       }},
      {"pref", Pref},
      {"clock", SetClock},
      {"restart", [](Pilot& pilot, Words&, Json&) { pilot.Restart(); }},
      {"texts", Texts},
      {"shot", [](Pilot& pilot, Words& words, Json&) { pilot.Shot(words.Rest()); }},
      {"press", [](Pilot& pilot, Words& words, Json&) { pilot.Press(NextPoint(words)); }},
      {"move", [](Pilot& pilot, Words& words, Json&) { pilot.Move(NextPoint(words)); }},
      {"release", [](Pilot& pilot, Words& words, Json&) { pilot.Release(NextPoint(words)); }},
      {"resize",
       [](Pilot& pilot, Words& words, Json&) {
         constexpr int LARGEST = 8192;
         // Sizes out of range are pulled in, not refused: 0 becomes 1 and 10000 becomes 8192. The
         // width is read in a statement of its own because C++ does not fix the order in which the
         // arguments of a call are evaluated.
         const int width = std::clamp(words.NextNumber(), 1, LARGEST);
         Stage().Window().resize(width, std::clamp(words.NextNumber(), 1, LARGEST));
         pilot.Frame();
       }},
  };
  // merge leaves out names that are already taken, so a table command cannot replace one of those
  // above.
  commands.merge(TableCommands());
  return commands;
}

}  // namespace

// From "type Menu/Name two words" the calls give "type" and then "Menu/Name", and Rest would give
// "two words". The rest is trimmed after each word, so several spaces in a row never make an empty
// word. It is a view into the caller's line, which has to outlive this object.
std::string Words::Next() {
  if (rest_.empty()) throw PilotError("an argument is missing");
  std::string word(rest_.substr(0, rest_.find(' ')));
  rest_ = TrimText(rest_.substr(word.size()));
  return word;
}

Json Pilot::Run(const std::string& line) {
  static const Commands COMMANDS = AllCommands();
  try {
    Words words(line);
    const std::string name = words.Next();
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw PilotError("unknown command " + name);
    Json answer = {{"ok", true}};
    command->second(*this, words, answer);
    return answer;
  } catch (const PilotError& error) {
    // A fresh answer: members that the command added before it failed are dropped.
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace solitaire
