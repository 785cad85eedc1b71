/*
 * Starts the game on its data folder and runs it until the window loop returns. The command line
 * is read first, so that --help and --version need no window. If another game holds the folder,
 * this launch asks it to come forward and shows a refusal only when that fails. Other exceptions
 * end in the outer handler, which reports them and returns failure.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

#include "app/Renderer.h"
#include "app/RunningGame.h"
#include "app/WindowLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"

namespace {

// How long a second launch waits for the running game to answer.
constexpr std::chrono::milliseconds ANSWER_WAIT{2000};

}  // namespace

int main(int argc, char** argv) {
  using namespace solitaire;
  try {
    CommandLine line = CommandLine::Parse({argv, argv + argc});
    if (line.answer) return std::puts(line.answer->c_str()) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    // Settled once here, because the application, the call to a running game and the door must all
    // mean the same folder.
    if (line.settings.data_dir.empty()) line.settings.data_dir = DefaultDataFolder();

    RendererChooser renderer_chooser(line.settings.renderer, argv[0]);
    Engine::PrepareProcess(/*headless=*/false);
    // QGuiApplication keeps a reference to this count, so it is declared first and outlives it.
    int qt_argc = 1;  // the options are ours, not Qt's
    const QGuiApplication qt(qt_argc, argv);
    QGuiApplication::setDesktopFileName("solitaire");
    const RendererChoice renderer = renderer_chooser.Apply();

    // Optional, so that it can be made inside the inner try and still live until main returns.
    std::optional<Application> application;
    try {
      application.emplace(LaunchOptions{.settings = line.settings, .seed = std::random_device()()});
    } catch (const FolderInUse& refusal) {
      // The player launched it again: the game that runs already is the one they want.
      if (AskRunningGameForward(line.settings.data_dir, ANSWER_WAIT)) return EXIT_SUCCESS;
      Log::Report(refusal.what());
      ShowRefusal(refusal.what());
      return EXIT_FAILURE;
    } catch (const UnsafeFolder& refusal) {
      Log::Report(refusal.what());
      ShowRefusal(refusal.what());
      return EXIT_FAILURE;
    }
    // Made after the application, which has taken the folder by then, and destroyed before it.
    const RunningGameDoor door(line.settings.data_dir, [] { BringForward(Stage().Window()); });
    Log::Info(RendererName(renderer.renderer) + " renderer: " + renderer.reason);
    RunInWindow(*application);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Report(error.what());
    return EXIT_FAILURE;
  }
}
