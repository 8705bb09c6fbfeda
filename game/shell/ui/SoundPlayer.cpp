/*
 * Plays a named sound through whichever audio manager is found.
 */
#include "game/shell/ui/SoundPlayer.hpp"

#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void SoundPlayer::Play(std::string_view sound) {
  // Looked up anew on each call, so no reference outlives a scene change.
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) audio->Play(sound);
}
