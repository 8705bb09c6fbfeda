/*
 * Switches effects and music, and pauses or resumes all audio, through the audio manager of the
 * loaded scenes.
 */
#include "game/shell/ui/SoundUtils.hpp"

#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// Searches on each call and keeps nothing. When none is found the callers do nothing, and the
// request is not remembered for a manager that appears later.
Engyn::Ref<Engyn::AudioManager> Audio() {
  return Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>();
}

}  // namespace

void SoundUtils::TurnSfxOn() {
  if (auto audio = Audio()) audio->SetSfxOn(true);
}

void SoundUtils::TurnSfxOff() {
  if (auto audio = Audio()) audio->SetSfxOn(false);
}

void SoundUtils::TurnMusicOn() {
  if (auto audio = Audio()) audio->SetMusicOn(true);
}

void SoundUtils::TurnMusicOff() {
  if (auto audio = Audio()) audio->SetMusicOn(false);
}

void SoundUtils::PauseAudioSources() {
  if (auto audio = Audio()) audio->PauseAll();
}

void SoundUtils::UnpauseAudioSources() {
  if (auto audio = Audio()) audio->ResumeAll();
}
