/*
 * Enters the audio types in the given registry, the library as a plain type and the manager,
 * source and listener as components.
 */
#include "platform/engyn/audio/AudioTypes.hpp"

#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/audio/AudioSource.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Engyn {

void RegisterAudioTypes(TypeRegistry& r) {
  RegisterType<AudioLibrary>(r, "engyn");
  RegisterComponent<AudioManager>(r, 0, "engyn");
  RegisterComponent<AudioSource>(r, 0, "engyn");
  RegisterComponent<AudioListener>(r, 0, "engyn");
}

}  // namespace Engyn
