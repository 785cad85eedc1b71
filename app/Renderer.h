// How the window draws. OpenGL paints the whole window for every frame in which anything moves; where OpenGL is only a
// rasterizer on the processor, as in a virtual machine or on a remote desktop, that costs a core or more. Qt's software
// renderer repaints only what changed, so the game takes it there.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/Settings.h"

namespace solitaire {

// The environment variable that overrules the settings file: auto, software or opengl.
inline constexpr const char* RENDERER_VARIABLE = "SOLITAIRE_RENDERER";

struct RendererChoice {
  Renderer renderer = Renderer::Auto;  // Auto when Qt's own variables decide
  std::string reason;
};

// True for the names that OpenGL gives its rasterizers on the processor, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
bool IsSoftwareRasterizer(std::string_view opengl_renderer);
// What the variable, the setting or Qt's own variables decide; nothing when it is for OpenGL to say. Throws one line
// when the variable names no renderer.
std::optional<RendererChoice> ChoiceWithoutOpenGl(Renderer setting);
// What OpenGL's name for itself decides; none is for a machine without OpenGL.
RendererChoice ChoiceByOpenGl(const std::optional<std::string>& opengl_renderer);
// "software", "opengl", or "Qt's choice of" for Auto.
std::string RendererName(Renderer renderer);

// Decides how the window draws and tells Qt. When OpenGL must be asked, a copy of the process asks it, so that the
// software renderer never carries OpenGL's libraries (some 60 MB with Mesa's), and a driver that fails or hangs takes
// only the copy with it.
class RendererChooser {
 public:
  // Make it while the process has a single thread, before the QGuiApplication.
  RendererChooser(Renderer setting, char* program);
  RendererChooser(const RendererChooser&) = delete;
  RendererChooser& operator=(const RendererChooser&) = delete;
  ~RendererChooser();

  // Call it after the QGuiApplication is made and before any window.
  RendererChoice Apply();

 private:
  std::optional<std::string> TakeAnswer();
  void EndAsker();

  std::optional<RendererChoice> choice_;
  pid_t asker_ = -1;
  int answer_ = -1;
  bool timed_out_ = false;
};

}  // namespace solitaire
