#include "engine/audio/AudioKit.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace solitaire {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;
constexpr int MUSIC_CHANNEL = 0;
constexpr int ANY_CHANNEL = -1;
constexpr int ENDLESS = -1;
// After the last sound ends, how long the device stays open for the next one; opening it again takes a moment.
constexpr double QUIET_SECONDS = 10;
// While something sounds, how often it is asked whether it still does.
constexpr double SOUNDING_RECHECK_SECONDS = 1;

// Left to itself, ALSA fills the terminal when there is no sound card.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*text*/,
                     ...) {}

}  // namespace

class AudioKit::Device {
 public:
  Device() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    snd_lib_error_set_handler(IgnoreAlsaError);
    is_open_ =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (!is_open_) return;
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(MUSIC_CHANNEL + 1);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ~Device() {
    chunks_.clear();
    if (is_open_) Mix_CloseAudio();
    SDL_Quit();
  }

  bool IsOpen() const { return is_open_; }
  // Paused channels count as sounding: they go on when the application comes back.
  static bool IsSounding() { return Mix_Playing(ANY_CHANNEL) > 0; }

  // Answers the channel taken, or a negative number.
  int Play(const std::filesystem::path& file, int channel, bool loop) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) found = chunks_.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
    return found->second ? Mix_PlayChannel(channel, found->second.get(), loop ? ENDLESS : 0) : -1;
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  bool is_open_ = false;
  std::map<std::filesystem::path, Chunk> chunks_;
};

void AudioPlayer::Stop() const {
  if (*this) Audio().Stop(playing_);
}

AudioKit::AudioKit(std::filesystem::path sounds, bool use_device)
    : sounds_(std::move(sounds)), may_open_device_(use_device) {}

AudioKit::~AudioKit() = default;

AudioPlayer AudioKit::PlaySound(std::string_view name, bool loop) {
  const std::filesystem::path file = FileOf(name);
  const int playing = ++last_playing_;
  if (Device* device = OpenDevice()) {
    // The channel's group tag remembers which playing holds it, so a stale handle stops nothing else.
    if (const int channel = device->Play(file, ANY_CHANNEL, loop); channel >= 0) Mix_GroupChannel(channel, playing);
    CloseWhenQuiet(QUIET_SECONDS);
  }
  Played.Emit(name);
  return AudioPlayer(playing);
}

void AudioKit::Stop(int playing) {
  if (device_) Mix_HaltGroup(playing);
}

void AudioKit::PlayMusic(std::string_view name) {
  const std::filesystem::path file = FileOf(name);
  is_music_paused_ = false;
  if (Device* device = OpenDevice()) {
    device->Play(file, MUSIC_CHANNEL, true);
    CloseWhenQuiet(QUIET_SECONDS);
  }
  Played.Emit(name);
}

void AudioKit::StopMusic() {
  if (device_) Mix_HaltChannel(MUSIC_CHANNEL);
}

void AudioKit::PauseMusic(bool paused) {
  is_music_paused_ = paused;
  if (device_) (paused ? Mix_Pause : Mix_Resume)(MUSIC_CHANNEL);
}

void AudioKit::SetMusicVolume(double volume) {
  if (OpenDevice()) Mix_Volume(MUSIC_CHANNEL, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioKit::SetSuspended(bool suspended) {
  if (!device_) return;
  (suspended ? Mix_Pause : Mix_Resume)(ANY_CHANNEL);
  if (is_music_paused_) Mix_Pause(MUSIC_CHANNEL);
}

std::filesystem::path AudioKit::FileOf(std::string_view name) const {
  std::filesystem::path file = sounds_ / (std::string(name) + ".wav");
  if (!std::filesystem::exists(file)) throw std::runtime_error(file.string() + ": the sound is missing");
  return file;
}

void AudioKit::CloseWhenQuiet(double seconds) {
  quiet_check_.Cancel();
  quiet_check_ = owner_.After(
      seconds,
      [this] {
        if (!device_) return;
        if (Device::IsSounding()) return CloseWhenQuiet(SOUNDING_RECHECK_SECONDS);
        device_.reset();
        may_open_device_ = true;
      },
      TimeBase::Unscaled);
}

// Opening takes a while, so it waits for the first sound instead of delaying the first frame.
AudioKit::Device* AudioKit::OpenDevice() {
  if (std::exchange(may_open_device_, false)) {
    device_ = std::make_unique<Device>();
    if (!device_->IsOpen()) {
      Log::Warning(std::string("no audio device, playing silently: ") + SDL_GetError());
      device_.reset();
    }
  }
  return device_.get();
}

}  // namespace solitaire
