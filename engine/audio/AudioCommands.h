#pragma once

namespace engine {

class AudioSystem;
class ScriptRunner;

// Audio commands of automation scripts:
//   expect playing CLIP   a source plays CLIP ("click" or "audio/clips/click")
//   expect silent         no source plays anything
void AddAudioCommands(ScriptRunner& runner, AudioSystem& audio);

}  // namespace engine
