/*
 * Fixes the generic object reference to audio clips, created either empty or from a path that is
 * moved into the base.
 */
#pragma once
#include <string>
#include <utility>

#include "framework/game-data/EngynObjectReference.hpp"
#include "platform/engyn/assets/AudioClip.hpp"

namespace Lanternfold::GameData {

// A reference to an audio clip.
class AudioClipReference : public EngynObjectReference<Engyn::AudioClip> {
 public:
  AudioClipReference() = default;
  explicit AudioClipReference(std::string path) : EngynObjectReference(std::move(path)) {}
};

}  // namespace Lanternfold::GameData
