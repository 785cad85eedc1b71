#include <QGuiApplication>
#include <cstdio>
#include <random>

#include "app/Renderer.h"
#include "app/WindowLoop.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  using namespace solitaire;
  try {
    CommandLine line = CommandLine::Parse({argv, argv + argc});
    if (line.answer) return std::puts(line.answer->c_str()) < 0 ? EXIT_FAILURE : EXIT_SUCCESS;
    if (line.settings.data_dir.empty()) line.settings.data_dir = DefaultDataFolder();

    RendererChooser renderer_chooser(line.settings.renderer, argv[0]);
    Engine::PrepareProcess(/*headless=*/false);
    int qt_argc = 1;  // the options are ours, not Qt's
    const QGuiApplication qt(qt_argc, argv);
    QGuiApplication::setDesktopFileName("solitaire");
    const RendererChoice renderer = renderer_chooser.Apply();

    Application application({.settings = line.settings, .seed = std::random_device()()});
    Log::Info(RendererName(renderer.renderer) + " renderer: " + renderer.reason);
    RunInWindow(application);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Log::Report(error.what());
    return EXIT_FAILURE;
  }
}
