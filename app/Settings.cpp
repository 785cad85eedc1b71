/*
 * Settings come in three layers, each laid over the one before: the defaults in the struct, the
 * settings file, the command line. CommandLine::Parse sorts the arguments first, since they may
 * name the file, has ReadSettingsFile load it and then applies the options. In ReadToml the text
 * passes KeyDepthCheck, the parser and TomlReader, in that order. Converters such as ToRoot and
 * ToAdMode serve both the file and the options: they throw std::invalid_argument with half a
 * sentence, and the caller puts the key or option in front and throws the whole as
 * std::runtime_error.
 */
#include "app/Settings.h"

#include <toml++/toml.h>

#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "app/Version.h"
#include "engine/core/Text.h"
#include "engine/net/HttpTransport.h"
#include "engine/storage/Files.h"

namespace solitaire {
namespace {

// The complaint in KeyOf spells this number out, as the one in TapsOf does for THEME_SHOP_TABS, so
// each text has to change with its constant.
constexpr std::size_t SIGNING_KEY_LENGTH = 16;
// Hundreds of times the size of a file that sets and explains every key.
constexpr std::size_t LARGEST_FILE = std::size_t{1} << 20;
// No setting lies deeper than two parts. The parser spends a step of its stack on every part of a key.
constexpr int DEEPEST_KEY = 8;
constexpr int THEME_SHOP_TABS = 3;

// An empty value name marks a flag: ReadOptions refuses a value for it and demands one for the
// others.
const std::vector<CommandLine::Extra> OPTIONS = {
    {"data-dir", "DIR", "where progress is kept (default: ~/.local/share/solitaire)"},
    {"settings", "FILE", "the settings file (default: ~/.config/solitaire/settings.toml)"},
    {"server", "URL", "the game's server (default: a built-in local one)"},
    {"ads", "rewarded|all|none", "which house ads are shown (default: rewarded)"},
    {"dev", "", "developer button, logs and debug counters"},
    {"help", "", "show this text"},
    {"version", "", "show the version"},
};

// Both callers pass a generic location, whose path holds no application name, so this works before
// main has made its QGuiApplication.
std::filesystem::path UserFolder(QStandardPaths::StandardLocation location) {
  return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString()) / "solitaire";
}

AdMode ToAdMode(std::string_view text) {
  if (text == "rewarded") return AdMode::Rewarded;
  if (text == "all") return AdMode::All;
  if (text == "none") return AdMode::None;
  throw std::invalid_argument("must be rewarded, all or none");
}

// An empty address passes and stands for one that is not set.
std::string ToLink(std::string url) {
  if (!url.empty() && !IsWebAddress(url)) throw std::invalid_argument("must be an http or https address");
  return url;
}

// Trailing slashes go before the check, so a root that ends in "/api//" is kept with "/api" at its
// end.
std::string ToRoot(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return ToLink(std::move(url));
}

// An empty name would quietly stand for the default folder, which is not what was asked for.
std::filesystem::path ToFolder(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("must name a folder");
  return name;
}

// Reads the values of a settings file, remembering where it is for the sake of its errors.
class TomlReader {
 public:
  explicit TomlReader(Settings& settings) : settings_(settings) {}

  void Read(const toml::table& root, const std::string& file) {
    try {
      for (const auto& [key, node] : root) ReadEntry(Enter(key), node);
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(Format("{0}:{1}: \"{2}\" {3}", file, line_, Excerpt(key_), error.what()));
    }
  }

 private:
  using Names = std::vector<std::string_view>;

  // Returns a copy, because TableOf enters the inner keys while ReadEntry still holds the outer
  // name.
  std::string Enter(const toml::key& key) {
    line_ = key.source().begin.line;
    return key_ = key.str();
  }

  void ReadEntry(const std::string& key, const toml::node& node) {
    if (key == "data-dir") {
      settings_.data_dir = ToFolder(TextOf(node));
    } else if (key == "server") {
      settings_.server = ToRoot(TextOf(node));
    } else if (key == "ads") {
      settings_.ads = ToAdMode(TextOf(node));
    } else if (key == "dev") {
      if (!node.is_boolean()) throw std::invalid_argument("must be true or false");
      settings_.dev = node.value_or(false);
    } else if (key == "renderer") {
      settings_.renderer = ToRenderer(TextOf(node));
    } else if (key == "signing-key") {
      settings_.signing_key = KeyOf(node);
    } else if (key == "attribution-token") {
      settings_.attribution_token = TextOf(node);
    } else if (key == "theme-shop-taps") {
      settings_.theme_shop_taps = TapsOf(node);
    } else if (key == "servers") {
      settings_.servers = TableOf(node, {"game", "test", "account", "feedback", "ads-log", "remote-config"}, ToRoot);
    } else if (key == "links") {
      settings_.links = TableOf(node, {"privacy", "terms", "store", "social", "partners"}, ToLink);
    } else if (key == "ad_units") {
      settings_.ad_units = TableOf(node,
                                   {"max-banner", "max-mrec", "max-interstitial", "max-rewarded", "admob-banner",
                                    "admob-mrec", "admob-interstitial", "admob-rewarded"},
                                   [](std::string id) { return id; });
    } else {
      // An unknown key is an error rather than skipped, so that a misspelt setting does not go
      // unnoticed.
      throw std::invalid_argument("is not a setting");
    }
  }

  static std::string TextOf(const toml::node& node) {
    if (!node.is_string()) throw std::invalid_argument("must be a text in quotes");
    return node.as_string()->get();
  }

  static std::string KeyOf(const toml::node& node) {
    std::string key = TextOf(node);
    const bool is_ascii = std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
    // With ASCII alone, bytes and characters are the same, so size() counts characters. An empty
    // text passes.
    if (!key.empty() && (key.size() != SIGNING_KEY_LENGTH || !is_ascii))
      throw std::invalid_argument("must be 16 ASCII characters");
    return key;
  }

  static std::vector<int> TapsOf(const toml::node& node) {
    const char* const complaint = "must be a list of the numbers 1 to 3";
    if (!node.is_array()) throw std::invalid_argument(complaint);
    std::vector<int> taps;
    for (const toml::node& entry : *node.as_array()) {
      // value_exact takes integers without converting, so 2.0 is refused. Whatever is no integer
      // becomes 0, which is out of range and meets the same complaint.
      const std::int64_t tab = entry.value_exact<std::int64_t>().value_or(0);
      if (tab < 1 || tab > THEME_SHOP_TABS) throw std::invalid_argument(complaint);
      taps.push_back(static_cast<int>(tab));
    }
    return taps;
  }

  // The result replaces the whole map in the settings: entries that were set before and are absent
  // from this table are gone.
  std::map<std::string, std::string> TableOf(const toml::node& node, const Names& names,
                                             std::string (*check)(std::string)) {
    // No inner key has been entered yet, so this complaint names the table itself; those in the
    // loop name the entry.
    if (!node.is_table()) throw std::invalid_argument("must be a table");
    std::map<std::string, std::string> values;
    for (const auto& [key, entry] : *node.as_table()) {
      const std::string name = Enter(key);
      if (std::ranges::find(names, name) == names.end()) throw std::invalid_argument("is not a setting");
      // The check runs before the test for emptiness, so a value that ToRoot strips to nothing is
      // left out as well. A name found in the map has a value that is not empty.
      if (std::string value = check(TextOf(entry)); !value.empty()) values[name] = std::move(value);
    }
    return values;
  }

  Settings& settings_;
  std::string key_;
  unsigned line_ = 0;
};

// Refuses a key or a table header of more than DEEPEST_KEY parts. It reads the text just well enough to pass over
// strings and comments, whose dots are no part of a key, and leaves every other fault to the parser.
class KeyDepthCheck {
 public:
  // The checker keeps views of both texts, so it must not outlive this call.
  static void Check(std::string_view text, const std::string& file) {
    KeyDepthCheck check(text, file);
    while (check.at_ < text.size()) check.Step();
  }

 private:
  KeyDepthCheck(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  // Each step moves at_ forward by at least one, or Check would never end. A comment is passed up
  // to its line break, which the next step counts.
  void Step() {
    const char c = text_[at_];
    if (c == '"' || c == '\'') {
      PassString(c);
    } else if (c == '#') {
      at_ = std::min(text_.find('\n', at_), text_.size());
    } else if (c == '.') {
      ++at_;
      // Seven dots join eight parts, so the eighth dot is the first of a key too deep. The dot in
      // a number such as 1.5 is counted too, but the next comma, bracket or line break clears it.
      if (++dots_ >= DEEPEST_KEY) {
        throw std::runtime_error(Format("{0}:{1}: a key nests deeper than any setting", file_, line_));
      }
    } else {
      // A key's parts may be bare or quoted, with blanks around the dots; anything else ends the key.
      const bool is_bare = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
      if (!is_bare && c != ' ' && c != '\t') dots_ = 0;
      if (c == '\n') ++line_;
      ++at_;
    }
  }

  // Leaves dots_ as it is, since a quoted part may stand within a key: a."b.c".d counts two dots,
  // not three.
  void PassString(char quote) {
    const std::string_view triple = quote == '"' ? R"(""")" : "'''";
    // An empty string is just two quotes and no triple, so its second quote closes it at once.
    const std::string_view close = text_.substr(at_).starts_with(triple) ? triple : text_.substr(at_, 1);
    const bool has_escapes = quote == '"';
    for (at_ += close.size(); at_ < text_.size(); ++at_) {
      if (text_.substr(at_).starts_with(close)) {
        at_ += close.size();
        return;
      }
      if (text_[at_] == '\n') {
        // The line break is left to Step, which counts it and starts a new key.
        if (close.size() == 1) return;  // unclosed
        ++line_;
      }
      // Steps over the escaped character, so that an escaped quote does not close the string. A
      // line break after a backslash is not stepped over, because the loop has to count it.
      if (has_escapes && text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] != '\n') ++at_;
    }
  }

  std::string_view text_;
  std::string_view file_;
  std::size_t at_ = 0;
  unsigned line_ = 1;
  int dots_ = 0;  // in the key read so far
};

std::map<std::string, std::string> ReadOptions(const std::vector<std::string>& arguments,
                                               const std::vector<CommandLine::Extra>& options) {
  std::map<std::string, std::string> given;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    // Splits at the first equals sign, so that a value may hold more of them. Without one, equals
    // is npos and the flag is the whole argument.
    const std::size_t equals = arguments[i].find('=');
    const std::string flag = arguments[i].substr(0, equals);
    const auto option = std::ranges::find_if(options, [&](const auto& known) { return "--" + known.name == flag; });
    if (option == options.end() || (option->value_name.empty() && equals != std::string::npos)) {
      throw std::runtime_error(Format("unknown option {0} (see --help)", Excerpt(arguments[i])));
    }
    // Makes the entry for a flag too, so that Parse finds it by name. A repeated option overwrites
    // its value, so the last one counts.
    std::string& value = given[option->name];
    if (option->value_name.empty()) continue;
    if (equals == std::string::npos && ++i == arguments.size()) throw std::runtime_error(flag + " needs a value");
    // Without an equals sign, npos + 1 wraps to 0 and the whole next argument is the value: "--ads
    // all" and "--ads=all" both give "all".
    value = arguments[i].substr(equals + 1);
  }
  return given;
}

std::string HelpText(const std::string& program, const std::vector<CommandLine::Extra>& options) {
  std::string text = Format("Usage: {0} [options]\n", std::filesystem::path(program).filename().string());
  // Name and value name share 24 columns: "ads rewarded|all|none" takes 21 and leaves three blanks
  // before the description.
  for (const auto& [name, value_name, description] : options) {
    text += Format("\n  --{0:<24}{1}", Format("{0} {1}", name, value_name), description);
  }
  return text;
}

Settings ReadSettingsFile(const std::optional<std::string>& named) {
  const std::filesystem::path file =
      named.value_or(UserFolder(QStandardPaths::GenericConfigLocation) / "settings.toml");
  Settings settings;
  std::error_code ignored;
  // Only the default file may be missing without complaint. When the look itself fails, exists
  // gives false and the defaults stand.
  if (!named && !std::filesystem::exists(file, ignored)) return settings;
  const Files::BoundedRead read = Files::ReadAtMost(file, LARGEST_FILE);
  if (read.too_large) {
    throw std::runtime_error(
        Format("{0}: the settings file is larger than {1} MB", Excerpt(file.string()), LARGEST_FILE >> 20));
  }
  if (read.is_no_file) throw std::runtime_error(Excerpt(file.string()) + ": the settings file is no regular file");
  if (!read.bytes) throw std::runtime_error(Excerpt(file.string()) + ": the settings file cannot be read");
  settings.ReadToml(*read.bytes, Excerpt(file.string()));
  return settings;
}

}  // namespace

void Settings::ReadToml(std::string_view text, const std::string& file) {
  try {
    KeyDepthCheck::Check(text, file);
    // Works on a copy, so that an error anywhere in the file leaves these settings as they were.
    Settings read = *this;
    TomlReader(read).Read(toml::parse(text), file);
    *this = std::move(read);
  } catch (const toml::parse_error& error) {
    // The parser's own words may quote the line, and the line may hold the signing key.
    const toml::source_position& place = error.source().begin;
    throw std::runtime_error(Format("{0}:{1}:{2}: this is not valid TOML", file, place.line, place.column));
  }
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::vector<Extra>& extras) {
  std::vector<Extra> options = extras;
  options.insert(options.end(), OPTIONS.begin(), OPTIONS.end());
  std::map<std::string, std::string> given = ReadOptions(arguments, options);
  // Both answers come before the settings file is read, so a broken file does not stop them. Given
  // together, help wins.
  if (given.contains("help")) return {.answer = HelpText(arguments.at(0), options)};
  if (given.contains("version")) return {.answer = Format("Solitaire {0}", APP_VERSION)};

  CommandLine line{ReadSettingsFile(given.contains("settings") ? std::optional(given["settings"]) : std::nullopt)};
  for (const auto& [name, value] : given) {
    try {
      if (name == "data-dir") line.settings.data_dir = ToFolder(value);
      if (name == "server") line.settings.server = ToRoot(value);
      if (name == "ads") line.settings.ads = ToAdMode(value);
      // The option can only switch this on, since "--dev=false" is refused as unknown.
      if (name == "dev") line.settings.dev = true;
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(Format("--{0} {1}", name, error.what()));
    }
    if (std::ranges::find(extras, name, &Extra::name) != extras.end()) line.extras[name] = value;
  }
  return line;
}

Renderer ToRenderer(std::string_view text) {
  if (text == "auto") return Renderer::Auto;
  if (text == "software") return Renderer::Software;
  if (text == "opengl") return Renderer::OpenGl;
  throw std::invalid_argument("must be auto, software or opengl");
}

std::filesystem::path DefaultDataFolder() { return UserFolder(QStandardPaths::GenericDataLocation); }

}  // namespace solitaire
