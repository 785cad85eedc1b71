/*
 * Feeds settings files and command-line arguments to CommandLine::Parse, then checks the Settings
 * that come out, the text of the exceptions and what a launched game makes of them. The Parse
 * helper writes the TOML into the test's data folder and names it in --settings, so a case states
 * only its own text and options. Faults are listed as tuples of file text, arguments and expected
 * part of the message, and a loop runs them. The signing-key test goes without Parse and compares
 * the key of a running game across restarts.
 */
#include "app/Settings.h"

#include <sys/stat.h>

#include "engine/storage/Files.h"
#include "foundation/startup/GameConfig.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public GameTest {
 protected:
  // The file is written anew on each call, so cases can share s.toml. The program name and the
  // default --settings go in front of the caller's arguments; a case that passes its own
  // --settings therefore comes later, and expects its own path in the message.
  Settings Parse(const std::string& toml, std::vector<std::string> arguments = {}) {
    Files::WriteAtomically(data.Path() / "s.toml", toml);
    arguments.insert(arguments.begin(), {"solitaire", "--settings", data.Path() / "s.toml"});
    return CommandLine::Parse(arguments).settings;
  }
};

TEST_F(SettingsTest, OptionsWinOverTheFileAndBothReachTheGame) {
  // The file says 'all' and the option 'none', so None can only come from the option, while
  // Software, which no option mentions, can only come from the file.
  options.settings = Parse(
      "ads = 'all'\nrenderer = 'software'\nserver = 'http://127.0.0.1:1/'\n[links]\nterms = 'https://example.org/t'",
      {"--ads=none", "--data-dir", data.Path()});
  EXPECT_EQ(options.settings.ads, AdMode::None);
  EXPECT_EQ(options.settings.renderer, Renderer::Software);
  Launch();
  EXPECT_EQ(GameConfig::Instance().URL_Terms, "https://example.org/t");
  // The file gives no privacy link, so this one is built from the server, with a single slash
  // although the server was written with one at its end.
  EXPECT_EQ(GameConfig::Instance().URL_Privacy, "http://127.0.0.1:1/pages/privacy");
}

TEST_F(SettingsTest, EveryFaultIsOneLineThatNamesItsPlace) {
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
      {"", {"--fast"}, "unknown option --fast"},
      {"", {"--server"}, "--server needs a value"},
      {"", {"--ads", "many"}, "--ads must be"},
      {"", {"--settings", "/no/such.toml"}, "/no/such.toml"},
      {"\nsigning-key = SECRET", {}, "s.toml:2:"},
      {"signing-key = 'SECRET'", {}, "s.toml:1: \"signing-key\" must be 16"},
      {"dev = 1", {}, "s.toml:1: \"dev\""},
      {"[links]\nstore = 'file:///etc/passwd'", {}, "s.toml:2: \"store\""},
      {"[ad_units]\nmax-baner = 'x'", {}, "s.toml:2: \"max-baner\" is not a setting"},
      {"theme-shop-taps = [1, 4]", {}, "s.toml:1:"},
      {"renderer = 'vulkan'", {}, "s.toml:1: \"renderer\" must be auto, software or opengl"},
      {"\n\nsevrer = ''", {}, "s.toml:3: \"sevrer\" is not a setting"},
  };
  for (const auto& [toml, arguments, expected] : cases) {
    const auto parse = [&, toml = toml, arguments = arguments] { Parse(toml, arguments); };
    // A refused signing key must not be echoed, whether the line fails as TOML (unquoted) or for
    // its length (quoted).
    EXPECT_THAT(parse, ThrowsMessage<std::runtime_error>(
                           AllOf(HasSubstr(expected), Not(HasSubstr("\n")), Not(HasSubstr("SECRET")))));
  }
}

TEST_F(SettingsTest, AHostileFileIsOneLineAndExhaustsNeitherStackNorMemory) {
  const auto repeat = [](std::string_view part, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += part;
    return text;
  };
  const std::filesystem::path fifo = data.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string too_deep = "s.toml:2: a key nests deeper than any setting";
  const std::string too_large = ": the settings file is larger than 1 MB";
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
      {"\na." + repeat("b.", 50'000) + "c = 1", {}, too_deep},
      {"\n[a." + repeat("b.", 40'000) + "c]", {}, too_deep},
      {"\n[[a." + repeat("b.", 40'000) + "c]]", {}, too_deep},
      {"\n" + repeat(R"("b" . )", 50'000) + "c = 1", {}, too_deep},
      {"\nlinks = { " + repeat("b.", 50'000) + "c = 1 }", {}, too_deep},
      {"a = '''\n\n'''\n\n" + repeat("b.", 8) + "c = 1", {}, "s.toml:5: a key nests"},
      {"links." + repeat("b.", 6) + "c = 1", {}, "s.toml:1: \"b\" is not a setting"},
      {"a = " + repeat("{b = ", 50'000), {}, "s.toml:1:"},
      {"theme-shop-taps = " + repeat("[", 50'000), {}, "s.toml:1:"},
      // refused unread, so that neither a device nor a pipe without a writer holds the launch up
      {"", {"--settings", "/dev/zero"}, "/dev/zero: the settings file is no regular file"},
      {"", {"--settings", fifo.string()}, "fifo: the settings file is no regular file"},
      {"", {"--settings", data.Path().string()}, ": the settings file is no regular file"},
      {repeat("# a comment that goes on and on\n", 40'000), {}, "s.toml" + too_large},
  };
  for (const auto& [toml, arguments, expected] : cases) {
    SCOPED_TRACE(expected);
    const auto parse = [&, toml = toml, arguments = arguments] { Parse(toml, arguments); };
    EXPECT_THAT(parse, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(expected), Not(HasSubstr("\n")))));
  }

  // Whatever is quoted of the input is cut to a readable length.
  for (const auto& [toml, arguments, expected] :
       std::vector<std::tuple<std::string, std::vector<std::string>, std::string>>{
           {std::string(1'000'000, 'k') + " = 1", {}, "s.toml:1: \"kkkkkkkkkk"},
           {"", {"--" + std::string(1'000'000, 'o')}, "unknown option --oooooooo"}}) {
    // Caught by hand because the length of the message is checked as well as its text. ADD_FAILURE
    // is reached only when Parse returns without throwing. The long key makes a file of 1,000,004
    // bytes, which must still pass the size limit to be judged by its key.
    try {
      Parse(toml, arguments);
      ADD_FAILURE() << expected;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(expected));
      EXPECT_LT(std::string_view(error.what()).size(), 120U);
    }
  }

  // Dots in texts and comments belong to no key.
  const Settings read = Parse(R"(# http://a.b.c.d.e.f.g.h.i.j/
server = 'http://a.b.c.d.e.f.g.h.i.j/' # a.b.c.d.e.f.g.h.i.j
attribution-token = """x\".a.b.c.d.e.f.g.h.i'''
a.a.a.a.a.a.a.a.a.a = 1
""")");
  EXPECT_EQ(read.server, "http://a.b.c.d.e.f.g.h.i.j");
  // The escaped quote and the ''' must not end the text, or its second line would be read as a key
  // of ten parts and be refused as too deep.
  EXPECT_EQ(read.attribution_token, "x\".a.b.c.d.e.f.g.h.i'''\na.a.a.a.a.a.a.a.a.a = 1\n");
}

TEST_F(SettingsTest, EachInstallMakesAndKeepsItsOwnSigningKey) {
  Launch();
  const std::string key = GameConfig::Instance().MD5_Key;
  // The same length that the file's signing-key must have.
  EXPECT_EQ(key.size(), 16);
  Do("restart");
  EXPECT_EQ(GameConfig::Instance().MD5_Key, key);
  // Set in the pilot's options, since the restart goes by those. The new folder holds no key yet,
  // so another one has to be made.
  pilot().Options().settings.data_dir /= "other";
  Do("restart");
  EXPECT_NE(GameConfig::Instance().MD5_Key, key);
}

}  // namespace
}  // namespace solitaire
