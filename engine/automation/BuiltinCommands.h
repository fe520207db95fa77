#pragma once

namespace engine {

class ScriptRunner;

// The engine's own script commands: frames, wait, clock set|advance, expect pref,
// expect log, log, quit.
void AddBuiltinCommands(ScriptRunner& runner);

}  // namespace engine
