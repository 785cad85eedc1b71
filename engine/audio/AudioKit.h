// Plays the packed sounds by name. Without an audio device everything works and nothing is heard.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Signal.h"

namespace solitaire {

// Names one playing of a sound. An empty handle, or one whose sound is over, ignores Stop.
class AudioPlayer {
 public:
  AudioPlayer() = default;
  explicit AudioPlayer(int playing) : playing_(playing) {}

  explicit operator bool() const { return playing_ != 0; }
  void Stop() const;

 private:
  int playing_ = 0;
};

class AudioKit {
 public:
  AudioKit(std::filesystem::path sounds, bool use_device);
  ~AudioKit();

  // Throws when there is no such sound.
  AudioPlayer PlaySound(std::string_view name, bool loop = false);
  void Stop(int playing);

  void PlayMusic(std::string_view name);
  void StopMusic();
  void PauseMusic(bool paused);
  void SetMusicVolume(double volume);

  // Holds everything that plays while the application is in the background.
  void SetSuspended(bool suspended);

  Signal<std::string_view> Played;

 private:
  class Device;

  std::filesystem::path FileOf(std::string_view name) const;
  Device* OpenDevice();

  std::filesystem::path sounds_;
  bool may_open_device_;
  std::unique_ptr<Device> device_;
  int last_playing_ = 0;
  bool is_music_paused_ = false;
};

AudioKit& Audio();

}  // namespace solitaire
