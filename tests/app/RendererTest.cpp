/*
 * Follows the choice of a renderer through its stages: the variables and the setting, then the
 * name that OpenGL gives, then the probe process that asks for that name. The early tests call the
 * deciding functions directly, while the last two watch real processes, one that hangs and one
 * that finds no display. Environment variables belong to the whole process, so a test that depends
 * on them here holds an Environment until it ends.
 */
#include "app/Renderer.h"

#include "engine/storage/Files.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <fstream>
#include <map>
#include <thread>

namespace solitaire {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Sets the variables for the life of the test, and leaves the others that decide the renderer unset.
class Environment {
 public:
  explicit Environment(const std::map<std::string, std::string>& variables) {
    for (const char* name : {RENDERER_VARIABLE, "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
      // Only variables that exist are remembered, so the destructor can tell an unset one from an
      // empty one.
      if (qEnvironmentVariableIsSet(name)) kept_[name] = qgetenv(name);
      qunsetenv(name);
    }
    for (const auto& [name, value] : variables) qputenv(name.c_str(), value.c_str());
  }
  // A copy would put the variables back a second time, perhaps in the middle of another test.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() {
    // Clears all three first, because a variable that the test set but that did not exist before
    // would otherwise remain.
    for (const char* name : {RENDERER_VARIABLE, "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) qunsetenv(name);
    for (const auto& [name, value] : kept_) qputenv(name.c_str(), value);
  }

 private:
  std::map<std::string, QByteArray> kept_;
};

TEST(RendererTest, RasterizersOnTheProcessorAreKnownByName) {
  // LLVM appears in software names and in that of the AMD card, so the word alone must not decide.
  // An empty name does not count as software.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"SWR (LLVM 6.0, 256 bits)", true},
      {"Microsoft Basic Render Driver", true},
      {"Apple Software Renderer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"virgl (ANGLE)", false},
      {"", false},
  };
  for (const auto& [name, is_software] : cases) EXPECT_EQ(IsSoftwareRasterizer(name), is_software) << name;
}

TEST(RendererTest, TheVariableWinsOverTheSettingAndAutoAsksOpenGl) {
  struct Case {
    std::map<std::string, std::string> variables;
    Renderer setting;
    std::optional<Renderer> chosen;  // none: OpenGL is asked
  };
  // With one of Qt's variables set, the setting comes back unchanged, even Auto, and OpenGL is not
  // asked.
  const std::vector<Case> cases = {
      {{}, Renderer::Software, Renderer::Software},
      {{}, Renderer::OpenGl, Renderer::OpenGl},
      {{}, Renderer::Auto, std::nullopt},
      {{{RENDERER_VARIABLE, "opengl"}}, Renderer::Software, Renderer::OpenGl},
      {{{RENDERER_VARIABLE, "software"}}, Renderer::Auto, Renderer::Software},
      {{{RENDERER_VARIABLE, "auto"}}, Renderer::Software, std::nullopt},
      // Someone who sets Qt's own variables knows what they want.
      {{{"QT_QUICK_BACKEND", "software"}}, Renderer::Auto, Renderer::Auto},
      {{{"QSG_RHI_BACKEND", "opengl"}}, Renderer::Auto, Renderer::Auto},
      {{{"QT_QUICK_BACKEND", "software"}}, Renderer::OpenGl, Renderer::OpenGl},
  };
  for (const auto& [variables, setting, chosen] : cases) {
    const Environment environment(variables);
    const std::optional<RendererChoice> choice = ChoiceWithoutOpenGl(setting);
    EXPECT_EQ(choice.has_value(), chosen.has_value()) << RendererName(setting);
    // The expectation above does not stop the test, so both values are checked before they are
    // read.
    if (choice && chosen) {
      EXPECT_EQ(choice->renderer, *chosen) << choice->reason;
    }
  }
}

TEST(RendererTest, AVariableThatNamesNoRendererIsOneClearLine) {
  // The value ends in a line break, which must not find its way into the message.
  const Environment environment(std::map<std::string, std::string>{{RENDERER_VARIABLE, "vulkan\n"}});
  EXPECT_THAT([] { ChoiceWithoutOpenGl(Renderer::Auto); },
              ThrowsMessage<std::runtime_error>(
                  AllOf(HasSubstr(RENDERER_VARIABLE), HasSubstr("auto, software or opengl"), Not(HasSubstr("\n")))));
}

TEST(RendererTest, OpenGlOnTheProcessorOrNoneAtAllDrawsBySoftware) {
  EXPECT_EQ(ChoiceByOpenGl("llvmpipe (LLVM 15.0.6, 256 bits)").renderer, Renderer::Software);
  // No name at all means that OpenGL could not be used, which leads to software just as llvmpipe
  // does.
  EXPECT_EQ(ChoiceByOpenGl(std::nullopt).renderer, Renderer::Software);
  const RendererChoice graphics_card = ChoiceByOpenGl("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
  EXPECT_EQ(graphics_card.renderer, Renderer::OpenGl);
  EXPECT_THAT(graphics_card.reason, HasSubstr("Intel"));
}

// Linux lists children under the thread that started them, so the lists of all threads are joined.
// A child that has ended but was not waited for is still listed, which lets an empty result prove
// the reaping.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream listed(task.path() / "children");
    for (pid_t child = 0; listed >> child;) children.push_back(child);
  }
  return children;
}

TEST(RendererTest, AProbeThatHangsIsKilledAndReapedAndTheLogSaysSo) {
  const Environment environment({});
  // Declared before the chooser, which gets a pointer into this text, so it also outlives it.
  std::string program = "solitaire";
  RendererChooser chooser(Renderer::Auto, program.data());
  const std::vector<pid_t> probes = Children();
  // The constructor has already started the probe. Exactly one child is required, so that the
  // signal below hits the probe and nothing else.
  ASSERT_EQ(probes.size(), 1);
  ::kill(probes[0], SIGSTOP);  // as a driver that never answers
  // A stopped process neither answers nor exits, so this can return only by giving up on it.
  const RendererChoice choice = chooser.Apply();
  EXPECT_EQ(choice.renderer, Renderer::Software);
  EXPECT_THAT(choice.reason, HasSubstr("the OpenGL probe timed out"));
  EXPECT_THAT(Children(), testing::IsEmpty());
}

// The copy that asks OpenGL meets the missing display first; the program alone tells of it.
TEST(RendererTest, WithoutADisplayTheGameSaysSoInOneLine) {
  Pilot::StartQt();
  const TemporaryFolder data;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QUICK_BACKEND", RENDERER_VARIABLE}) {
    environment.remove(name);
  }
  QProcess game;
  game.setProcessEnvironment(environment);
  const std::filesystem::path said = data.Path() / "stderr";
  // A file and not a pipe, so that words from a copy that outlives the program are caught too.
  game.setStandardErrorFile(QString::fromStdString(said));
  game.start(QCoreApplication::applicationDirPath() + "/solitaire", {"--data-dir", data.Path().c_str()});
  ASSERT_TRUE(game.waitForFinished(30'000));
  EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
  // The copy may outlive the program by a moment, and it would speak within it.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // The whole output is compared, so a second line from the copy would fail the test.
  EXPECT_EQ(Files::Read(said).value_or(""), "solitaire: cannot open a window: there is no display to connect to\n");
}

}  // namespace
}  // namespace solitaire
