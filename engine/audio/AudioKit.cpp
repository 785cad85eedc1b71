#include "engine/audio/AudioKit.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 24;
constexpr int MUSIC_CHANNEL = 0;
constexpr int ANY_CHANNEL = -1;
constexpr int ENDLESS = -1;
// After the last sound ends, how long the device stays open for the next one, which a run of moves soon brings. An open
// device wakes its thread some forty times a second even when it plays nothing.
constexpr double QUIET_SECONDS = 1;
// While something sounds past its expected end, as a loop does, how often it is asked whether it still does.
constexpr double SOUNDING_RECHECK_SECONDS = 0.25;
// Of the format that the device is opened with: 16-bit stereo.
constexpr double BYTES_PER_SECOND = SAMPLE_RATE * 2 * 2;
// SDL's own libraries come with the mixer; ALSA is the one that SDL loads by itself.
constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0";
constexpr const char* ALSA_LIBRARY = "libasound.so.2";

// Left to itself, ALSA fills the terminal when there is no sound card.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*text*/,
                     ...) {}

// SDL_mixer, with SDL, the sound servers' clients and a dozen decoders behind it, takes longer to load than all of Qt
// Quick, so the program is not linked with it: it is loaded once, for the first sound or ahead of it
// (AudioKit::Prepare), and stays. Without it the game plays silently.
class SoundLibrary {
 public:
  // The one of the process. Safe to call from any thread; a second caller waits for the first to finish loading.
  static const SoundLibrary& Get() {
    static const SoundLibrary library;
    return library;
  }

  explicit operator bool() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }

  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_Quit) Quit = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GroupChannel) GroupChannel = nullptr;
  decltype(&Mix_HaltGroup) HaltGroup = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&snd_lib_error_set_handler) SetAlsaErrorHandler = nullptr;

 private:
  SoundLibrary() {
    try {
      void* mixer = Open(MIXER_LIBRARY);
      Find(mixer, "SDL_SetHint", SetHint);
      Find(mixer, "SDL_InitSubSystem", InitSubSystem);
      Find(mixer, "SDL_Quit", Quit);
      Find(mixer, "SDL_GetError", GetError);
      Find(mixer, "Mix_OpenAudio", OpenAudio);
      Find(mixer, "Mix_CloseAudio", CloseAudio);
      Find(mixer, "Mix_AllocateChannels", AllocateChannels);
      Find(mixer, "Mix_ReserveChannels", ReserveChannels);
      Find(mixer, "Mix_LoadWAV", LoadWAV);
      Find(mixer, "Mix_FreeChunk", FreeChunk);
      Find(mixer, "Mix_PlayChannel", PlayChannel);
      Find(mixer, "Mix_Playing", Playing);
      Find(mixer, "Mix_GroupChannel", GroupChannel);
      Find(mixer, "Mix_HaltGroup", HaltGroup);
      Find(mixer, "Mix_HaltChannel", HaltChannel);
      Find(mixer, "Mix_Pause", Pause);
      Find(mixer, "Mix_Resume", Resume);
      Find(mixer, "Mix_Volume", Volume);
      Find(Open(ALSA_LIBRARY), "snd_lib_error_set_handler", SetAlsaErrorHandler);
    } catch (const std::runtime_error& error) {
      problem_ = error.what();
    }
  }

  // Never closed: SDL leaves threads and handlers behind that would outlive its code.
  static void* Open(const char* name) {
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(::dlerror());
    return handle;
  }

  template <typename Function>
  static void Find(void* library, const char* name, Function& function) {
    void* address = ::dlsym(library, name);
    if (!address) throw std::runtime_error(std::string(name) + " is missing from the sound library");
    function = reinterpret_cast<Function>(address);
  }

  std::string problem_;
};

const SoundLibrary& Sound() { return SoundLibrary::Get(); }

}  // namespace

class AudioKit::Device {
 public:
  Device() {
    Sound().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sound().SetAlsaErrorHandler(IgnoreAlsaError);
    is_open_ = Sound().InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Sound().OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (!is_open_) return;
    Sound().AllocateChannels(CHANNELS);
    Sound().ReserveChannels(MUSIC_CHANNEL + 1);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ~Device() {
    chunks_.clear();
    if (is_open_) Sound().CloseAudio();
    Sound().Quit();
  }

  bool IsOpen() const { return is_open_; }
  // Paused channels count as sounding: they go on when the application comes back.
  static bool IsSounding() { return Sound().Playing(ANY_CHANNEL) > 0; }

  struct Playing {
    int channel = -1;  // negative when none was taken
    double seconds = 0;
  };
  Playing Play(const std::filesystem::path& file, int channel, bool loop) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) {
      found = chunks_.emplace(file, Chunk(Sound().LoadWAV(file.c_str()), Sound().FreeChunk)).first;
    }
    if (!found->second) return {};
    return {Sound().PlayChannel(channel, found->second.get(), loop ? ENDLESS : 0),
            found->second->alen / BYTES_PER_SECOND};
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

// A library that is still loading finishes first.
AudioKit::~AudioKit() = default;

AudioPlayer AudioKit::PlaySound(std::string_view name, bool loop) {
  const std::filesystem::path file = FileOf(name);
  const int playing = ++last_playing_;
  if (Device* device = OpenDevice()) {
    // The channel's group tag remembers which playing holds it, so a stale handle stops nothing else.
    const Device::Playing sound = device->Play(file, ANY_CHANNEL, loop);
    if (sound.channel >= 0) Sound().GroupChannel(sound.channel, playing);
    KeepOpenFor(sound.seconds);
  }
  Played.Emit(name);
  return AudioPlayer(playing);
}

void AudioKit::Stop(int playing) {
  if (device_) Sound().HaltGroup(playing);
}

void AudioKit::PlayMusic(std::string_view name) {
  const std::filesystem::path file = FileOf(name);
  is_music_paused_ = false;
  if (Device* device = OpenDevice()) {
    device->Play(file, MUSIC_CHANNEL, true);
    KeepOpenFor(0);
  }
  Played.Emit(name);
}

void AudioKit::StopMusic() {
  if (device_) Sound().HaltChannel(MUSIC_CHANNEL);
}

void AudioKit::PauseMusic(bool paused) {
  is_music_paused_ = paused;
  if (device_) (paused ? Sound().Pause : Sound().Resume)(MUSIC_CHANNEL);
}

void AudioKit::SetMusicVolume(double volume) {
  if (OpenDevice()) Sound().Volume(MUSIC_CHANNEL, static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioKit::SetSuspended(bool suspended) {
  if (!device_) return;
  (suspended ? Sound().Pause : Sound().Resume)(ANY_CHANNEL);
  if (is_music_paused_) Sound().Pause(MUSIC_CHANNEL);
}

std::filesystem::path AudioKit::FileOf(std::string_view name) const {
  std::filesystem::path file = sounds_ / (std::string(name) + ".wav");
  if (!std::filesystem::exists(file)) throw std::runtime_error(file.string() + ": the sound is missing");
  return file;
}

void AudioKit::KeepOpenFor(double seconds) {
  const double now = Clock().Time(TimeBase::Unscaled);
  if (quiet_check_.IsActive() && now + seconds + QUIET_SECONDS <= closing_at_) return;
  CloseWhenQuiet(seconds + QUIET_SECONDS);
}

void AudioKit::CloseWhenQuiet(double seconds) {
  quiet_check_.Cancel();
  closing_at_ = Clock().Time(TimeBase::Unscaled) + seconds;
  quiet_check_ = owner_.After(
      seconds,
      [this] {
        if (!device_) return;
        if (Device::IsSounding()) return CloseWhenQuiet(SOUNDING_RECHECK_SECONDS);
        quiet_check_ = {};
        device_.reset();
        may_open_device_ = true;
      },
      TimeBase::Unscaled);
}

// Opening takes a while, so it waits for the first sound instead of delaying the first frame.
AudioKit::Device* AudioKit::OpenDevice() {
  if (std::exchange(may_open_device_, false)) {
    if (!Sound()) {
      Log::Warning("no sound library, playing silently: " + Sound().Problem());
      return nullptr;
    }
    device_ = std::make_unique<Device>();
    if (!device_->IsOpen()) {
      Log::Warning(std::string("no audio device, playing silently: ") + Sound().GetError());
      device_.reset();
    }
  }
  return device_.get();
}

void AudioKit::Prepare() {
  if (may_open_device_ && !loading_.valid()) loading_ = std::async(std::launch::async, [] { Sound(); });
}

}  // namespace solitaire
