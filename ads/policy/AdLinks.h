// What the ad policy tells and asks of the game above it: whether the play screen has opened, for the banner; that
// the game itself sends the application to the background, as the consent dialog does, so that no pause panel
// follows; and the player's answer to the tracking request. Start-up provides it (startup/GameLinks.cpp),
// so that the ad policy knows none of the game's managers.
#pragma once

namespace solitaire {

class AdLinks {
 public:
  virtual ~AdLinks() = default;

  virtual bool IsPlayScreenEntered() const = 0;
  virtual void SetAppPauseByUser(bool isPauseByUser) = 0;
  virtual void SetTrackingAgreed(bool isAgreed) = 0;
};

}  // namespace solitaire
