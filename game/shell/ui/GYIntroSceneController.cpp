/*
 * Marks the intro finished before calling back, so that IntroRunning() is already false for the
 * code the callback runs.
 */
#include "game/shell/ui/GYIntroSceneController.hpp"

#include <utility>

#include "platform/engyn/audio/AudioSource.hpp"

void GYIntroSceneController::Init(std::function<void()> onFinish) {
  if (_introSound) _introSound->Play();
  _onFinish = std::move(onFinish);
  _finished = true;
  if (_onFinish) _onFinish();
}
