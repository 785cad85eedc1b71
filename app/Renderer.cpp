#include "app/Renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include "engine/core/Text.h"

namespace solitaire {
namespace {

using namespace std::chrono_literals;

// Mesa's, Windows' and Apple's rasterizers on the processor.
constexpr std::array<std::string_view, 7> SOFTWARE_RASTERIZERS = {
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "basic render driver", "software renderer", "swr"};
// A driver that takes longer than this to name itself would not draw well either.
constexpr auto ANSWER_TIME = 5s;
constexpr std::size_t LONGEST_ANSWER = 1024;

std::optional<std::string> AskOpenGl() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) return std::nullopt;
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::string renderer = name ? name : "";
  context.doneCurrent();
  return renderer;
}

// Runs in the copy of the process: writes the name, or nothing when there is no OpenGL.
[[noreturn]] void AnswerAndEnd(int answer, char* program) {
  // What goes wrong here, such as a missing display, the program itself says next, in its own words.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
  });
  int argc = 1;
  std::array<char*, 2> argv = {program, nullptr};
  const QGuiApplication qt(argc, argv.data());
  if (const std::optional<std::string> name = AskOpenGl()) {
    [[maybe_unused]] const ssize_t written = ::write(answer, name->data(), name->size());
  }
  std::_Exit(EXIT_SUCCESS);  // the copy owns nothing of the program's
}

}  // namespace

bool IsSoftwareRasterizer(std::string_view opengl_renderer) {
  std::string name(opengl_renderer);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  // Whole words only: a driver's name may hold "LLVM" or "swr" inside a word of its own.
  const auto is_word_at = [&](std::size_t at, std::size_t length) {
    const auto is_letter = [&](std::size_t i) { return i < name.size() && std::isalnum(name[i]); };
    return (at == 0 || !is_letter(at - 1)) && !is_letter(at + length);
  };
  return std::ranges::any_of(SOFTWARE_RASTERIZERS, [&](std::string_view rasterizer) {
    for (std::size_t at = name.find(rasterizer); at != std::string::npos; at = name.find(rasterizer, at + 1)) {
      if (is_word_at(at, rasterizer.size())) return true;
    }
    return false;
  });
}

std::optional<RendererChoice> ChoiceWithoutOpenGl(Renderer setting) {
  Renderer wanted = setting;
  std::string source = "the settings say";
  if (const QByteArray variable = qgetenv(RENDERER_VARIABLE); !variable.isEmpty()) {
    try {
      wanted = ToRenderer(variable.toStdString());
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(std::string(RENDERER_VARIABLE) + " " + error.what());
    }
    source = std::string(RENDERER_VARIABLE) + " says";
  }
  if (wanted != Renderer::Auto) return RendererChoice{wanted, "as " + source};
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    return RendererChoice{Renderer::Auto, "as Qt's variables say"};
  }
  return std::nullopt;
}

RendererChoice ChoiceByOpenGl(const std::optional<std::string>& opengl_renderer) {
  if (!opengl_renderer) return {Renderer::Software, "there is no OpenGL"};
  if (IsSoftwareRasterizer(*opengl_renderer)) return {Renderer::Software, *opengl_renderer + " is on the processor"};
  return {Renderer::OpenGl, "OpenGL is " + *opengl_renderer};
}

std::string RendererName(Renderer renderer) {
  switch (renderer) {
    case Renderer::Software:
      return "software";
    case Renderer::OpenGl:
      return "opengl";
    case Renderer::Auto:
      break;
  }
  return "Qt's choice of";
}

RendererChooser::RendererChooser(Renderer setting, char* program) : choice_(ChoiceWithoutOpenGl(setting)) {
  if (choice_) return;
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) return;  // unasked, OpenGL counts as absent
  const pid_t parent = ::getpid();
  asker_ = ::fork();
  if (asker_ == 0) {
    // It dies with the program, also when the program is killed; a program that died before this line is gone too.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) std::_Exit(EXIT_FAILURE);
    ::close(ends[0]);
    AnswerAndEnd(ends[1], program);
  }
  ::close(ends[1]);
  if (asker_ > 0) {
    answer_ = ends[0];
  } else {
    ::close(ends[0]);
  }
}

RendererChooser::~RendererChooser() { EndAsker(); }

void RendererChooser::EndAsker() {
  if (answer_ >= 0) ::close(std::exchange(answer_, -1));
  if (asker_ <= 0) return;
  ::kill(asker_, SIGKILL);
  ::waitpid(std::exchange(asker_, -1), nullptr, 0);
}

RendererChoice RendererChooser::Apply() {
  if (!choice_) {
    const std::optional<std::string> answer = TakeAnswer();
    EndAsker();  // whatever it answered, or when it hangs in a broken driver
    choice_ = timed_out_ ? RendererChoice{Renderer::Software,
                                          Format("the OpenGL probe timed out after {0} s", ANSWER_TIME.count())}
                         : ChoiceByOpenGl(answer);
  }
  if (choice_->renderer == Renderer::Software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  if (choice_->renderer == Renderer::OpenGl) QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  return *choice_;
}

std::optional<std::string> RendererChooser::TakeAnswer() {
  if (answer_ < 0) return std::nullopt;
  std::string name;
  const auto deadline = std::chrono::steady_clock::now() + ANSWER_TIME;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd answer{.fd = answer_, .events = POLLIN};
    const int ready = left <= 0ms ? 0 : ::poll(&answer, 1, static_cast<int>(left.count()));
    if (ready <= 0) {
      timed_out_ = ready == 0;
      return std::nullopt;
    }
    std::array<char, 256> bytes{};
    const ssize_t count = ::read(answer_, bytes.data(), bytes.size());
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    name.append(bytes.data(), static_cast<std::size_t>(count));
    if (name.size() > LONGEST_ANSWER) return std::nullopt;
  }
  int status = 0;
  ::waitpid(std::exchange(asker_, -1), &status, 0);
  // A copy that crashed said nothing that can be trusted.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS || name.empty()) return std::nullopt;
  return name;
}

}  // namespace solitaire
