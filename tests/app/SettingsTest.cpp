#include "app/Settings.h"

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
  Settings Parse(const std::string& toml, std::vector<std::string> arguments = {}) {
    Files::WriteAtomically(data.Path() / "s.toml", toml);
    arguments.insert(arguments.begin(), {"solitaire", "--settings", data.Path() / "s.toml"});
    return CommandLine::Parse(arguments).settings;
  }
};

TEST_F(SettingsTest, OptionsWinOverTheFileAndBothReachTheGame) {
  options.settings = Parse(
      "ads = 'all'\nrenderer = 'software'\nserver = 'http://127.0.0.1:1/'\n[links]\nterms = 'https://example.org/t'",
      {"--ads=none", "--data-dir", data.Path()});
  EXPECT_EQ(options.settings.ads, AdMode::None);
  EXPECT_EQ(options.settings.renderer, Renderer::Software);
  Launch();
  EXPECT_EQ(GameConfig::Instance().URL_Terms, "https://example.org/t");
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
    EXPECT_THAT(parse, ThrowsMessage<std::runtime_error>(
                           AllOf(HasSubstr(expected), Not(HasSubstr("\n")), Not(HasSubstr("SECRET")))));
  }
}

TEST_F(SettingsTest, EachInstallMakesAndKeepsItsOwnSigningKey) {
  Launch();
  const std::string key = GameConfig::Instance().MD5_Key;
  EXPECT_EQ(key.size(), 16);
  Do("restart");
  EXPECT_EQ(GameConfig::Instance().MD5_Key, key);
  pilot().Options().settings.data_dir /= "other";
  Do("restart");
  EXPECT_NE(GameConfig::Instance().MD5_Key, key);
}

}  // namespace
}  // namespace solitaire
