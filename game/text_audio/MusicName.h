/*
 * Names the sound clips as constants, so callers of SoundManager share one spelling. Each value is
 * a path relative to SoundManager's ResDir, which Load puts in front of it; a value that matches
 * no clip still compiles and shows up only as a logged error when it is requested.
 */
#pragma once

namespace game {

// The clip names of the game's sounds, as passed to the sound manager.
struct MusicName {
  // SoundManager::Init requests this track, so it is the first music of a run.
  static constexpr const char* BGMName0 = "BGM0";
  static constexpr const char* begin = "begin";
  static constexpr const char* unlock = "unlock";
  static constexpr const char* click = "click";
  static constexpr const char* ClockTicking = "ClockTicking";
  static constexpr const char* open = "open";
  static constexpr const char* lottery = "lottery";
  static constexpr const char* start = "start";
  static constexpr const char* car = "car";
  static constexpr const char* eat = "eat";
  static constexpr const char* smallnos = "smallnos";
  static constexpr const char* bignos = "bignos";
  static constexpr const char* paint = "paint";
  static constexpr const char* upgrade = "upgrade";
  static constexpr const char* go1 = "go1";
  static constexpr const char* go4 = "go4";
  static constexpr const char* wrong = "wrong";
  static constexpr const char* lucky = "lucky";
  static constexpr const char* result = "result";
  static constexpr const char* count = "count";
  static constexpr const char* engine = "engine";
  static constexpr const char* timeout = "timeout";
  static constexpr const char* racerout = "racerout";
  static constexpr const char* reward = "reward";
  static constexpr const char* confirm = "confirm";
  static constexpr const char* fail = "fail";
  static constexpr const char* Horn0 = "Horn0";
  static constexpr const char* Horn1 = "Horn1";
  // The voice clips sit in a subfolder: with ResDir "audio/clips/" this one loads
  // "audio/clips/voice/gogogo".
  static constexpr const char* gogogo = "voice/gogogo";
  static constexpr const char* perfect = "voice/perfect";
  // From here on the voice_ prefix is part of the clip name as well, so the path repeats it.
  static constexpr const char* voice_hey = "voice/voice_hey";
  static constexpr const char* voice_uoh = "voice/voice_uoh";
  static constexpr const char* voice_ola = "voice/voice_ola";
  static constexpr const char* voice_wow = "voice/voice_wow";
  static constexpr const char* voice_yaho = "voice/voice_yaho";
  static constexpr const char* voice_yahaho = "voice/voice_yahaho";
  static constexpr const char* voice_yeah = "voice/voice_yeah";
};

}  // namespace game
