// Animation data as played: the input read as a clip on a legacy animation, a timeline on a
// director or animator states on an animator (one byte picks which), then played for a few
// frames on a small tree. Only SerializationError escapes the read; playing must not throw.
#include <cstdint>
#include <string_view>

#include "fuzz/GameTestHost.hpp"
#include "platform/engyn/anim/AnimationClip.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

using namespace Engyn;

namespace {

constexpr int kFrames = 8;

// A root with the children the shipped clips and timelines name.
Ref<SceneObject> Tree() {
  Ref<SceneObject> root = SceneObject::Create("Root");
  for (const char* name : {"Visual", "Glow", "Image", "Signals"})
    SceneObject::Create(name, root->GetTransform());
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  HeadlessHost& host = GameTestHost();
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  Ref<ScriptableObject> asset;
  try {
    asset = DataFiles::ReadAsset(json, "Fuzz", "fuzz.asset.json");
  } catch (const SerializationError&) {
    return 0;
  }
  Ref<SceneObject> root = Tree();
  switch (data[0] % 3) {
    case 0:
      if (auto clip = Ref<AnimationClip>::FromObject(asset.Owner())) {
        Ref<LegacyAnimation> animation = root->AddComponent<LegacyAnimation>();
        animation->AddClip(clip, "fuzz");
        animation->Play("fuzz");
      }
      break;
    case 1:
      if (auto timeline = Ref<TimelineAsset>::FromObject(asset.Owner())) {
        Ref<Director> director = root->AddComponent<Director>();
        director->SetWrapMode(DirectorWrapMode::Loop);
        director->Play(timeline);
      }
      break;
    default:
      if (auto states = Ref<AnimatorStates>::FromObject(asset.Owner())) {
        Ref<Animator> animator = root->AddComponent<Animator>();
        animator->SetController(states);
      }
      break;
  }
  host.StepFrames(kFrames, 0.25);
  DestroyImmediate(root);
  DestroyImmediate(asset);
  host.Step();
  return 0;
}
