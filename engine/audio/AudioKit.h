// Plays the packed sounds by name. Without an audio device everything works and nothing is heard.
//
// The device is opened for the first sound and closed again a moment after the last one ends: an open device wakes its
// thread some forty times a second to feed it silence, which a still table should not pay for. The sound
// library itself is loaded for the first sound, or ahead of it by Prepare, since loading it holds up whoever waits.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string_view>

#include "engine/core/Owner.h"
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
  // Loads the sound library on a thread of its own, so that the first sound need not wait for it.
  void Prepare();

  bool IsDeviceOpen() const { return device_ != nullptr; }

  Signal<std::string_view> Played;

 private:
  class Device;

  std::filesystem::path FileOf(std::string_view name) const;
  Device* OpenDevice();
  // Keeps the device open until a sound that has just begun has ended, and a moment longer.
  void KeepOpenFor(double seconds);
  // Closes the device once it has been quiet for a while, and looks again later while something still sounds.
  void CloseWhenQuiet(double seconds);

  std::filesystem::path sounds_;
  bool may_open_device_;
  std::unique_ptr<Device> device_;
  int last_playing_ = 0;
  bool is_music_paused_ = false;
  Owner owner_;
  Job quiet_check_;
  double closing_at_ = 0;  // when quiet_check_ is due, on the unscaled clock
  std::future<void> loading_;
};

AudioKit& Audio();

}  // namespace solitaire
