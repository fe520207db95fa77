/*
 * Ties the AudioSource type to the name that templates use for it.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& reg) {
  reg.Register<AudioSource>("AudioSource");
}

}  // namespace engine
