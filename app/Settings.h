// What the settings file and the command line say. docs/settings.example.toml explains every key.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

enum class AdMode { Rewarded, All, None };
// How the window draws; Auto takes the software renderer where OpenGL runs on the processor (app/Renderer.h).
enum class Renderer { Auto, Software, OpenGl };

struct Settings {
  // Lays the file's values over these. Throws one line that names the file and the place.
  void ReadToml(std::string_view text, const std::string& file);

  std::filesystem::path data_dir;
  std::string server;  // empty for the built-in one
  AdMode ads = AdMode::Rewarded;
  bool dev = false;
  Renderer renderer = Renderer::Auto;

  std::map<std::string, std::string> servers;  // single roots that differ from `server`
  std::map<std::string, std::string> links;
  std::map<std::string, std::string> ad_units;
  std::string signing_key;
  std::string attribution_token;
  std::vector<int> theme_shop_taps;
};

struct CommandLine {
  // An option of one program only; it takes a value.
  struct Extra {
    std::string name;
    std::string value_name;
    std::string description;
  };

  // Reads the settings file, then the options over it. Throws one line on anything that it cannot use.
  static CommandLine Parse(const std::vector<std::string>& arguments, const std::vector<Extra>& extras = {});

  Settings settings;
  std::map<std::string, std::string> extras;
  // The answer to --help or --version: the program prints it and ends.
  std::optional<std::string> answer;
};

// "auto", "software" or "opengl". Throws std::invalid_argument, which says what it must be.
Renderer ToRenderer(std::string_view text);

// $XDG_DATA_HOME/solitaire
std::filesystem::path DefaultDataFolder();

}  // namespace solitaire
