// Drives the real application with no window, on virtual time, through real pointer and key events.
// The `pilot` program feeds it lines; the whole-game tests use it directly. Commands.cpp lists the commands.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/scene/Node.h"
#include "foundation/net/Json.h"

namespace solitaire {

class Pilot {
 public:
  static constexpr double FRAME = 1.0 / 60;

  // Makes the process's headless Qt application, once. The constructor does it too.
  static void StartQt();

  explicit Pilot(LaunchOptions options);
  ~Pilot();

  // Runs one command line and answers {"ok":true,...} or {"ok":false,"error":"..."}.
  // A failure of the game itself, such as a missing asset, is thrown.
  Json Run(const std::string& line);

  // The rest throws PilotError when it cannot do what is asked.
  void Frame(double seconds = FRAME);
  void Wait(double seconds);
  // Lets the time pass as the window does: frames while anything needs them, sleeps in between, and a frame that ends
  // the last sleep, as the next input would. Answers how many times the loop woke.
  long Idle(double seconds);
  // Runs frames until the condition holds.
  void WaitUntil(const std::function<bool()>& condition, double limit_seconds = 120);
  void Background(double seconds);
  // Quits in order and launches again on the same data, at the same time of day.
  void Restart();
  LaunchOptions& Options() { return options_; }

  // Pointer events at world positions, each followed by a frame.
  void Press(Vec2 world);
  void Move(Vec2 world);
  void Release(Vec2 world);
  void Click(Vec2 world);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(int qt_key, const std::string& text = {}, int qt_modifiers = 0);

  // The shown object "PANEL/OBJECT", scrolled into view. PANEL may be anything that stands directly on the canvas.
  Node Reveal(const std::string& path);
  // Clicks the object once it has come to rest. Throws when the press meant for a control lands on something over it,
  // or the release off what took the press: such a click would do nothing.
  void Tap(const std::string& path);
  void Type(const std::string& path, const std::string& text);
  void Shot(const std::string& file);

  // Run around the game's own part of every frame, for whoever times or draws it.
  std::function<void()> BeforeStep;
  std::function<void()> AfterStep;

 private:
  void SendMouse(int type, Vec2 world);
  void WaitForRest(const Node& object, const std::string& path);
  static void PumpEvents();

  LaunchOptions options_;
  std::unique_ptr<Application> application_;
  bool is_pressed_ = false;
  std::int64_t requests_seen_ = 0;
  std::chrono::steady_clock::time_point network_patience_;
};

struct PilotError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Every panel of the game, by class name.
std::vector<std::string> PanelNames();
void OpenPanelByName(const std::string& name);

// Every shown text at or below `root`, each {"name", "text", "fits", "scale", "size", "group", "gap"}: whether it fits
// its box, the share of its asked pixel `size` that it shrank to, the row or column that lays it out among others (0
// for none), and how near it comes along its line to a close or back button that it does not belong to.
Json ShownTexts(const Node& root);

}  // namespace solitaire
