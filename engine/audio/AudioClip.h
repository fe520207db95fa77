#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A sound loaded once by name (OGG Vorbis or WAV). `length` is known with or without an
// audio device: the playing state of sources is computed from it on the engine's clock.
// An effect is decoded whole into a chunk; music is streamed from its file while it plays
// (decoding a long track whole costs start-up time and memory).
class AudioClip {
 public:
  AudioClip(std::string name, double length, Mix_Chunk* chunk);
  AudioClip(std::string name, double length, Mix_Music* music);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  // The decoded sound in the device's format; null when there is no audio device.
  Mix_Chunk* chunk() const { return chunk_; }
  // The opened stream of a music clip; null for effects and without an audio device.
  Mix_Music* music() const { return music_; }
  bool streamed() const { return streamed_; }

  // The length of a file without decoding it: OGG from its last page's sample position,
  // WAV from its header. Negative when the file cannot be read.
  static double FileLength(const std::string& path);

 private:
  std::string name_;
  double length_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool streamed_ = false;
};

}  // namespace engine
