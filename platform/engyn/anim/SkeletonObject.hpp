#pragma once
#include <memory>
#include <string_view>

#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// The scene-object (non-UI) form of the skeleton stand-in: the same tracks over a run-time
// asset, stepped in scaled time.
class SkeletonObject : public Behaviour {
  ENGYN_TYPE(SkeletonObject, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // A new scene object named after the asset, holding a skeleton initialised from it and put
  // into its setup pose.
  static Ref<SkeletonObject> Create(const Ref<SkeletonAsset>& asset);

  const Ref<SkeletonAsset>& GetSkeletonAsset() const { return _asset; }
  void SetSkeletonAsset(const Ref<SkeletonAsset>& asset) { _asset = asset; }
  void Initialize(bool overwrite);
  bool IsValid() const { return _data != nullptr; }
  const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
  // Every track cleared: the pose the skeleton was built in.
  void ResetToSetupPose();

  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track, float mixDuration);
  void ClearTracks();
  std::shared_ptr<TrackEntry> Current(int track) const;
  SkeletonAnimationState& Tracks() { return _state; }

 protected:
  void Update() override;

 private:
  Ref<SkeletonAsset> _asset;
  std::shared_ptr<const SkeletonData> _data;
  SkeletonAnimationState _state{this};
};

}  // namespace Engyn
