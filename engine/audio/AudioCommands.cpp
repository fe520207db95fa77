/*
 * Gives automation scripts three checks on what is sounding. Each one tests its argument count,
 * asks the AudioSystem once and returns Done or a failure at once, without waiting for the state
 * to come about. Failure messages list the clips found, through Playing.
 */
#include "engine/audio/AudioCommands.h"

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"

namespace engine {

namespace {

std::string Playing(const AudioSystem& audio) {
  const auto clips = audio.PlayingClips();
  if (clips.empty()) return "nothing playing";
  std::string out = "playing";
  for (const auto& c : clips) out += " " + c;
  return out;
}

}  // namespace

void AddAudioCommands(ScriptRunner& runner, AudioSystem& audio) {
  // The commands keep this pointer, so the audio system must outlive any script call that runs
  // them.
  AudioSystem* a = &audio;
  runner.AddCommand("expect playing", [a](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    if (!a->IsClipPlaying(call.arg(0)))
      return call.Fail(fmt::format("expect playing {}: found {}", call.arg(0), Playing(*a)));
    return ScriptStatus::Done;
  });
  runner.AddCommand("expect stopped", [a](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    if (a->IsClipPlaying(call.arg(0)))
      return call.Fail(fmt::format("expect stopped {}: found {}", call.arg(0), Playing(*a)));
    return ScriptStatus::Done;
  });
  runner.AddCommand("expect silent", [a](ScriptCall& call) {
    if (!call.ArgCount(0, 0)) return ScriptStatus::Failed;
    // Asks about any source, where the two commands above ask about one named clip.
    if (a->AnyPlaying()) return call.Fail(fmt::format("expect silent: found {}", Playing(*a)));
    return ScriptStatus::Done;
  });
}

}  // namespace engine
