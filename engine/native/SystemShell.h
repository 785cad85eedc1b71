// The application as the operating system sees it: its life, its keys, links and the clipboard.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace solitaire {

// Escape is the phone's back key; Ctrl+Z is the desktop's undo.
enum class Key { Back, Left, Right, Up, Down, L, Undo };

enum class Reachability { None, Carrier, LocalNetwork };

class SystemShell {
 public:
  // Without `may_open_links`, links are announced but no browser starts.
  SystemShell(std::string version, bool may_open_links)
      : version_(std::move(version)), may_open_links_(may_open_links) {}

  const std::string& AppVersion() const { return version_; }
  // The device's language and country, such as "de_DE".
  static std::string Locale();
  // The device's region in English, such as "Germany", or empty when its locale names none, as "C" does.
  static std::string CountryName();
  // The same for a locale such as "pt_BR".
  static std::string CountryName(const std::string& locale);
  static std::string OperatingSystem();
  static std::string DeviceModel();
  static Reachability NetworkReachability();

  // Opens an http or https address in the browser; anything else is refused.
  void OpenUrl(const std::string& url) const;
  static void CopyToClipboard(const std::string& text);

  // Asks for an orderly end after this frame.
  void Quit() { is_quit_requested_ = true; }
  bool IsQuitRequested() const { return is_quit_requested_; }

  // While `owner` lasts, keys go to `handler` and not to KeyPressed: for a native screen that lies over the game.
  void CaptureKeys(const Owner& owner, std::function<void(Key)> handler) {
    captures_.emplace_back(owner.Life(), std::move(handler));
  }
  void DeliverKey(Key key);

  // True on going to the background, false on coming back. No frames run in between.
  Signal<bool> PauseChanged;
  // The last moment to store something: everything still stands, and the preferences are committed afterwards.
  Signal<> Quitting;
  Signal<Key> KeyPressed;
  Signal<const std::string&> LinkOpened;

 private:
  std::string version_;
  bool may_open_links_;
  bool is_quit_requested_ = false;
  std::vector<std::pair<Lifeline, std::function<void(Key)>>> captures_;
};

SystemShell& System();

}  // namespace solitaire
