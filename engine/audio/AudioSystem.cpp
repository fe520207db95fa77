/*
 * Opens a sound device through SDL_mixer, loads and caches clips and music by name, and plays them
 * for audio sources. A source gets its channel number from StartChannel, which also records the
 * source and a serial number as the channel's owner. StopChannel and ApplyVolume compare that
 * record with the source before they touch the mixer, as the channel may serve another play by
 * then. Without a device no channel is given out and clips are only measured.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/AssetName.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevices.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Sizes the mixer's channel set and the tables below, so channels run from 0 to 31 and index 32 is
// left for the music stream.
constexpr int kChannels = 32;
// The channel number of a source playing the music stream.
constexpr int kMusicChannel = kChannels;

// Plays a looping clip at another speed: the channel plays the clip as usual and this
// effect writes the clip resampled over its output. Runs on the audio thread.
struct PitchShift {
  const Sint16* samples = nullptr;
  std::size_t frames = 0;
  int channels = 2;
  // Position in the clip in frames, with a fraction: at pitch 1.5 it runs 0, 1.5, 3, so the second
  // output frame lies halfway between clip frames 1 and 2.
  double pos = 0.0;
  // Atomic because ApplyVolume changes it while the audio thread may be inside Effect.
  std::atomic<float> pitch{1.f};

  static void Effect(int, void* stream, int len, void* udata) {
    auto* self = static_cast<PitchShift*>(udata);
    const float p = self->pitch.load();
    // At speed 1 the channel's own output is already right, and under two frames there is nothing
    // to interpolate.
    if (p == 1.f || self->frames < 2) return;
    auto* out = static_cast<Sint16*>(stream);
    // Turns bytes into frames: 4096 bytes of 16-bit stereo are 4096 / 2 / 2 = 1024 frames.
    const int n = len / int(sizeof(Sint16)) / self->channels;
    for (int i = 0; i < n; ++i) {
      const std::size_t a = std::size_t(self->pos) % self->frames;
      // The last frame blends into the first, so the loop joins without a jump to silence.
      const std::size_t b = (a + 1) % self->frames;
      const float t = float(self->pos - std::floor(self->pos));
      for (int c = 0; c < self->channels; ++c) {
        const float s0 = self->samples[a * std::size_t(self->channels) + std::size_t(c)];
        const float s1 = self->samples[b * std::size_t(self->channels) + std::size_t(c)];
        out[i * self->channels + c] = Sint16(s0 + (s1 - s0) * t);
      }
      self->pos += p;
      if (self->pos >= double(self->frames)) self->pos -= double(self->frames);
    }
  }
};

}  // namespace

struct AudioSystem::Impl {
  World& world;
  DeviceKind kind = DeviceKind::None;
  std::string driver = "none";
  // Tells the destructor whether the SDL audio subsystem has to be shut down; Open clears it again
  // when the mixer fails to open.
  bool sdlAudio = false;
  int freq = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  float master = 1.f;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> music;
  // Names that failed once: later loads return null without touching the disk or logging again.
  // Nothing clears it, so a file added during the run is not picked up.
  std::map<std::string, bool, std::less<>> failed;
  std::vector<Ref<AudioSource>> sources;
  // Who started the channel last. The serial grows with each start, so two plays by the same
  // source can be told apart too.
  struct Owner {
    ObjectId source;
    std::uint64_t serial = 0;
  };
  std::array<Owner, kChannels + 1> owners{};  // the last: the music stream
  // Made on a channel's first looping clip and then reused. The mixer holds a raw pointer to the
  // object while its effect is registered, so it must not be freed before the effect is removed.
  std::array<std::unique_ptr<PitchShift>, kChannels> pitch{};
  std::uint64_t serial = 0;

  explicit Impl(World& w) : world(w) {}

  // Starts SDL audio and the mixer on the named driver, or on SDL's own choice when the name is
  // null.
  bool Open(const char* driverName) {
    if (driverName) SDL_SetHint(SDL_HINT_AUDIODRIVER, driverName);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warn("audio: driver {} does not start: {}", driverName ? driverName : "(default)",
                SDL_GetError());
      return false;
    }
    sdlAudio = true;
    Mix_Init(MIX_INIT_OGG);
    // The dummy driver's thread sleeps a buffer at a time, and closing the device waits
    // for it: a short buffer there keeps the exit quick.
    const char* current = SDL_GetCurrentAudioDriver();
    const bool dummy = current && std::string_view(current) == "dummy";
    // At 44100 Hz, 256 frames last about 6 ms and 1024 about 23 ms.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, dummy ? 256 : 1024) != 0) {
      Log::Warn("audio: no device on {}: {}",
                SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", Mix_GetError());
      // Undoes the steps above, so that a second Open with another driver starts from a clean
      // state.
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      sdlAudio = false;
      return false;
    }
    // The device may differ from what was asked for; clip lengths and the pitch effect are worked
    // out from these actual values.
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(kChannels);
    driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
    return true;
  }
};

// Tries the default driver, then the dummy one, then goes on without a device. A headless run
// skips the first try unless SDL_AUDIODRIVER is set, which is followed in both modes.
AudioSystem::AudioSystem(World& world, bool headless) : impl_(std::make_unique<Impl>(world)) {
  const char* forced = SDL_getenv("SDL_AUDIODRIVER");
  const bool chosen = forced && *forced;
  bool ok = false;
  // Without a sound server or card the default drivers only fail (ALSA loudly): a window
  // then starts silent at once.
  const bool none = !headless && !chosen && !SoundDevices::OfThisMachine().Any();
  if ((!headless && !none) || chosen) ok = impl_->Open(nullptr);
  // SDL may pick the dummy driver by itself, for instance when the environment names it, so the
  // kind is read from the driver's name.
  if (ok) impl_->kind = impl_->driver == "dummy" ? DeviceKind::Dummy : DeviceKind::Real;
  if (!ok && impl_->Open("dummy")) {
    ok = true;
    impl_->kind = DeviceKind::Dummy;
  }
  if (!ok) {
    impl_->kind = DeviceKind::None;
    Log::Warn("audio: no audio device; sounds are timed but not played");
  }
  if (none)
    Log::Info("audio: no sound server or sound card, the game runs silent ({} Hz, {} channels)",
              impl_->freq, impl_->channels);
  else
    Log::Info("audio: {} ({} Hz, {} channels)", impl_->driver, impl_->freq, impl_->channels);
}

// The order matters: playback halts and effects are removed while the samples and PitchShift
// objects they read still exist, then the caches go, and the device closes last.
AudioSystem::~AudioSystem() {
  // Sources can outlive the system, so they are marked as stopped and lose their channel numbers.
  for (auto& r : impl_->sources)
    if (AudioSource* s = r.get()) {
      s->playing_ = false;
      s->channel_ = -1;
    }
  if (impl_->kind != DeviceKind::None) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (int c = 0; c < kChannels; ++c) Mix_UnregisterAllEffects(c);
  }
  impl_->clips.clear();  // chunks and streams go before the device
  impl_->music.clear();
  if (impl_->kind != DeviceKind::None) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (impl_->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::DeviceKind AudioSystem::device() const {
  return impl_->kind;
}
const std::string& AudioSystem::driverName() const {
  return impl_->driver;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view name) {
  return Load(name, false);
}

std::shared_ptr<AudioClip> AudioSystem::LoadMusic(std::string_view name) {
  return Load(name, true);
}

// Looks in the cache, then among the failed names, and only then on disk, where .ogg wins over
// .wav. Clips and music have separate caches, so one name can be loaded both ways.
std::shared_ptr<AudioClip> AudioSystem::Load(std::string_view name, bool music) {
  auto& cache = music ? impl_->music : impl_->clips;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (impl_->failed.count(name)) return nullptr;
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    Log::Error("audio clip '{}': {}", name, why);
    impl_->failed[std::string(name)] = true;
    return nullptr;
  };
  if (!AssetName::IsPlain(name)) return fail("refused: the name leaves the assets folder");
  const std::string base = impl_->world.options().assetsDir + "/" + std::string(name);
  std::string path;
  // With an error code the file check reports a problem as "not there" instead of throwing.
  std::error_code ec;
  for (const char* ext : {".ogg", ".wav"})
    if (std::filesystem::is_regular_file(base + ext, ec)) {
      path = base + ext;
      break;
    }
  if (path.empty())
    return fail("no file " + std::string(name) + ".ogg or .wav in the assets folder");
  if (music) {
    // Opening a stream reads its headers only; the length comes from the file.
    const double length = AudioClip::FileLength(path);
    if (length < 0.0) return fail(path + " cannot be read as OGG Vorbis or WAV");
    Mix_Music* stream = nullptr;
    // Without a device the stream stays null; the length alone is enough to time the source.
    if (impl_->kind != DeviceKind::None) {
      stream = Mix_LoadMUS(path.c_str());
      if (!stream) return fail(path + " cannot be opened as music: " + Mix_GetError());
    }
    auto clip = std::make_shared<AudioClip>(std::string(name), length, stream);
    cache[std::string(name)] = clip;
    return clip;
  }
  Mix_Chunk* chunk = nullptr;
  double length = -1.0;
  if (impl_->kind != DeviceKind::None) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return fail(path + " cannot be decoded: " + Mix_GetError());
    // Mix_LoadWAV has converted the samples to the device's format, so the length follows from
    // that format: 16-bit stereo has 4 bytes a frame, and 176400 bytes at 44100 Hz are 1 second.
    const int frame = SDL_AUDIO_BITSIZE(impl_->format) / 8 * impl_->channels;
    length = double(chunk->alen) / double(frame) / double(impl_->freq);
  } else {
    length = AudioClip::FileLength(path);
    if (length < 0.0) return fail(path + " cannot be read as OGG Vorbis or WAV");
  }
  auto clip = std::make_shared<AudioClip>(std::string(name), length, chunk);
  cache[std::string(name)] = clip;
  return clip;
}

float AudioSystem::masterVolume() const {
  return impl_->master;
}
// The master volume is multiplied into each channel's volume, so a change has to be applied again
// to the live sources.
void AudioSystem::SetMasterVolume(float v) {
  impl_->master = std::clamp(v, 0.f, 1.f);
  for (auto& r : impl_->sources)
    if (AudioSource* s = r.get()) ApplyVolume(*s);
}

double AudioSystem::now() const {
  return impl_->world.time().realtimeSinceStartup();
}

bool AudioSystem::IsClipPlaying(std::string_view clip) const {
  for (auto& r : impl_->sources) {
    AudioSource* s = r.get();
    // A playing source must have a clip, as its name is read below without a check.
    if (!s || !s->isPlaying()) continue;
    const std::string& n = s->clip()->name();
    if (n == clip) return true;
    // The match must start right after a slash: for "click" in "audio/clips/click" the character
    // at 17 - 5 - 1 = 11 is '/', while "lick" finds 'c' at 12 and does not match. The size test
    // keeps the index from wrapping below zero.
    if (n.size() > clip.size() && n.ends_with(clip) && n[n.size() - clip.size() - 1] == '/')
      return true;
  }
  return false;
}

bool AudioSystem::AnyPlaying() const {
  for (auto& r : impl_->sources)
    if (AudioSource* s = r.get(); s && s->isPlaying()) return true;
  return false;
}

std::vector<std::string> AudioSystem::PlayingClips() const {
  std::vector<std::string> out;
  for (auto& r : impl_->sources)
    if (AudioSource* s = r.get(); s && s->isPlaying()) out.push_back(s->clip()->name());
  return out;
}

// Registering a source twice has no effect. References to destroyed sources are swept out on the
// way.
void AudioSystem::Register(AudioSource& source) {
  for (auto& r : impl_->sources)
    if (r.get() == &source) return;
  std::erase_if(impl_->sources, [](const Ref<AudioSource>& r) { return !r; });
  impl_->sources.push_back(Ref<AudioSource>(source));
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase_if(impl_->sources,
                [&](const Ref<AudioSource>& r) { return !r || r.get() == &source; });
}

// Sets the source's playSerial_ but not its channel_: the caller has to store the returned number
// there before StopChannel or ApplyVolume can act on it. The volume is not set here either, and a
// mixer channel keeps the one it had.
int AudioSystem::StartChannel(AudioSource& source) {
  const auto& clip = source.clip();
  if (impl_->kind == DeviceKind::None || !clip) return -1;
  if (clip->streamed()) {
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel below counts repeats, so there 0
    // is once. For both, -1 loops without end.
    if (!clip->music() || Mix_PlayMusic(clip->music(), source.loop() ? -1 : 1) != 0) {
      Log::Warn("audio: music '{}' does not start: {}", clip->name(), Mix_GetError());
      return -1;
    }
    // The stream is one: the source that played it before has stopped.
    Impl::Owner& owner = impl_->owners[std::size_t(kMusicChannel)];
    // Runs before the owner is overwritten, since it finds the former player by the old record.
    // The source itself is passed over, so restarting its own music does not mark it as stopped.
    for (auto& r : impl_->sources)
      if (AudioSource* other = r.get(); other && other != &source && other->id() == owner.source &&
                                        other->channel_ == kMusicChannel) {
        other->playing_ = false;
        other->channel_ = -1;
      }
    owner = {source.id(), ++impl_->serial};
    source.playSerial_ = impl_->serial;
    return kMusicChannel;
  }
  if (!clip->chunk()) return -1;
  const int ch = Mix_PlayChannel(-1, clip->chunk(), source.loop() ? -1 : 0);
  // The tables have no entry for a channel past the last one, so such a channel is halted and
  // counts as none.
  if (ch < 0 || ch >= kChannels) {
    if (ch >= 0) Mix_HaltChannel(ch);
    Log::Warn("audio: no free channel for '{}'", clip->name());
    return -1;
  }
  // Drops any effect of the channel's former clip, so only one registered below can act on this
  // play.
  Mix_UnregisterAllEffects(ch);
  impl_->owners[std::size_t(ch)] = {source.id(), ++impl_->serial};
  source.playSerial_ = impl_->serial;
  // The effect reads and writes 16-bit samples; on other formats, or with more than two channels,
  // loops keep their normal speed.
  if (source.loop() && impl_->format == AUDIO_S16SYS && impl_->channels <= 2) {
    auto& ps = impl_->pitch[std::size_t(ch)];
    if (!ps) ps = std::make_unique<PitchShift>();
    // The fields are filled before the effect is registered, because the audio thread may call it
    // at once afterwards.
    ps->samples = reinterpret_cast<const Sint16*>(clip->chunk()->abuf);
    ps->channels = impl_->channels;
    ps->frames = clip->chunk()->alen / std::size_t(2 * impl_->channels);
    ps->pos = 0.0;
    ps->pitch = source.pitch();
    Mix_RegisterEffect(ch, &PitchShift::Effect, nullptr, ps.get());
  }
  return ch;
}

// The source forgets its channel in every case, but the mixer is halted only when the channel
// still belongs to this very play.
void AudioSystem::StopChannel(AudioSource& source) {
  const int ch = source.channel_;
  source.channel_ = -1;
  if (ch < 0 || ch > kMusicChannel || impl_->kind == DeviceKind::None) return;
  const auto& owner = impl_->owners[std::size_t(ch)];
  // The channel may have finished and been taken by another source since.
  if (owner.source == source.id() && owner.serial == source.playSerial_) {
    if (ch == kMusicChannel) {
      Mix_HaltMusic();
      impl_->owners[std::size_t(ch)] = {};
      return;
    }
    Mix_HaltChannel(ch);
    Mix_UnregisterAllEffects(ch);
    // With the record emptied, a stale channel number no longer matches an owner.
    impl_->owners[std::size_t(ch)] = {};
  }
}

// Sends volume, mute and pitch to the source's channel, and does nothing when the source no longer
// owns it.
void AudioSystem::ApplyVolume(AudioSource& source) {
  const int ch = source.channel_;
  if (ch < 0 || ch > kMusicChannel || impl_->kind == DeviceKind::None) return;
  const auto& owner = impl_->owners[std::size_t(ch)];
  if (owner.source != source.id() || owner.serial != source.playSerial_) return;
  // Volume 0.5 under master 0.5 gives 0.25, which is 32 on the mixer's scale of 0 to 128.
  const float v = source.mute() ? 0.f : std::clamp(source.volume(), 0.f, 1.f) * impl_->master;
  if (ch == kMusicChannel) {
    Mix_VolumeMusic(int(std::lround(v * MIX_MAX_VOLUME)));
    return;
  }
  Mix_Volume(ch, int(std::lround(v * MIX_MAX_VOLUME)));
  // The object may be left from an earlier loop on this channel, so a source that does not loop
  // sets it back to 1.
  if (auto& ps = impl_->pitch[std::size_t(ch)]) ps->pitch = source.loop() ? source.pitch() : 1.f;
}

// Only sweeps references that are already null; sources still alive and both clip caches stay.
void AudioSystem::SceneUnloading(World&) {
  std::erase_if(impl_->sources, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace engine
