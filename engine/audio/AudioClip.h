#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound loaded once by name (OGG Vorbis or WAV). `length` is known with or without an
// audio device: the playing state of sources is computed from it on the engine's clock.
class AudioClip {
 public:
  AudioClip(std::string name, double length, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  // The decoded sound in the device's format; null when there is no audio device.
  Mix_Chunk* chunk() const { return chunk_; }

  // The length of a file without decoding it: OGG from its last page's sample position,
  // WAV from its header. Negative when the file cannot be read.
  static double FileLength(const std::string& path);

 private:
  std::string name_;
  double length_;
  Mix_Chunk* chunk_;
};

}  // namespace engine
