// Sound and vibration, as far as the player's switches allow them.
#pragma once

#include <string_view>

#include "engine/audio/AudioKit.h"
#include "foundation/audio/GSoundKey.h"

namespace solitaire::SoundManager {

// Answers an empty player while the sound is off.
AudioPlayer PlaySound(std::string_view soundKey, bool isLoop = false);

void PlayMusic(std::string_view soundKey);
inline void StopMisic() { Audio().StopMusic(); }
inline void PauseMusic() { Audio().PauseMusic(true); }
inline void ResumeMusic() { Audio().PauseMusic(false); }
void RefreshMusicStatus();

void Vibrate();

}  // namespace solitaire::SoundManager
