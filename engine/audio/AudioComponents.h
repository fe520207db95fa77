#pragma once

namespace engine {

class ComponentRegistry;

// Registers the audio component types by their template names (AudioSource): the one list
// the program, the benchmarks and the tests use.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
