/*
 * Owns a sound as either an SDL_mixer chunk or a music stream, and works out a file's duration
 * from its bytes with no audio device needed. FileLength reads the whole file, sends data that
 * starts with "OggS" to OggLength and hands the rest to SDL as WAV. Failures come back as -1.0.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Assembles the value byte by byte, low byte first, so the host's byte order does not matter.
std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// Sample rate from the Vorbis identification header, total samples from the granule
// position of the last Ogg page.
double OggLength(const std::vector<unsigned char>& d) {
  std::uint32_t rate = 0;
  // The rate sits 12 bytes in: type 1, "vorbis" 6, version 4, channels 1. The i + 16 bound keeps
  // its four bytes inside the data.
  for (std::size_t i = 0; i + 16 <= d.size() && i < 4096; ++i)
    if (d[i] == 1 && std::memcmp(&d[i + 1], "vorbis", 6) == 0) {
      rate = Le32(&d[i + 12]);
      break;
    }
  if (rate == 0) return -1.0;
  // An Ogg page header takes at least 27 bytes, so the backward search starts there.
  for (std::size_t i = d.size() >= 27 ? d.size() - 27 : 0;; --i) {
    if (std::memcmp(&d[i], "OggS", 4) == 0) {
      std::uint64_t granule = 0;
      for (int k = 7; k >= 0; --k) granule = granule << 8 | d[i + 6 + std::size_t(k)];
      // All ones marks a page on which no packet ends, so the search goes on to an earlier one. A
      // granule of 88200 at 44100 Hz gives 2.0 s.
      if (granule != ~std::uint64_t(0)) return double(granule) / double(rate);
    }
    // i is unsigned, so it must be tested before the decrement wraps it.
    if (i == 0) break;
  }
  return -1.0;
}

}  // namespace

AudioClip::AudioClip(std::string name, double length, Mix_Chunk* chunk)
    : name_(std::move(name)), length_(length), chunk_(chunk) {}

AudioClip::AudioClip(std::string name, double length, Mix_Music* music)
    : name_(std::move(name)), length_(length), music_(music), streamed_(true) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

double AudioClip::FileLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1.0;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) return OggLength(data);
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
  // The 1 makes SDL close rw, on failure too.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) return -1.0;
  // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz last
  // 1.0 s.
  const int frame = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  SDL_FreeWAV(buf);
  if (frame <= 0 || wav.freq <= 0) return -1.0;
  return double(len) / double(frame) / double(wav.freq);
}

}  // namespace engine
