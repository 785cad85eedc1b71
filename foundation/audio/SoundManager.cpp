/*
 * Checks the player's stored switches on each call before passing sound, music or vibration on.
 */
#include "foundation/audio/SoundManager.h"

#include "foundation/native/PlatformUtil.h"
#include "foundation/prefs/Contains.h"

namespace solitaire::SoundManager {

AudioPlayer PlaySound(std::string_view soundKey, bool isLoop) {
  return Contains::IsSoundOn.Get() ? Audio().PlaySound(soundKey, isLoop) : AudioPlayer();
}

void PlayMusic(std::string_view soundKey) {
  if (Contains::IsSoundOn.Get()) Audio().PlayMusic(soundKey);
}

// Mutes by volume and does not stop the music. It starts none either: PlayMusic drops a request
// made while the sound is off.
void RefreshMusicStatus() { Audio().SetMusicVolume(Contains::IsSoundOn.Get() ? 1 : 0); }

void Vibrate() {
  constexpr int MILLISECONDS = 50;
  if (Contains::IsVibrationOn.Get()) PlatformUtil::Vibrate(MILLISECONDS);
}

}  // namespace solitaire::SoundManager
