/*
 * Plays skeleton tracks on a scene object, taking its data from a run-time asset alone.
 * Initialising hands the asset's data to the animation state, which the track calls and the frame
 * update then go through.
 */
#include "platform/engyn/anim/SkeletonObject.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

Ref<SkeletonObject> SkeletonObject::Create(const Ref<SkeletonAsset>& asset) {
  // Without an asset the object is still made, named "Skeleton", and its animation calls return
  // null.
  Ref<SceneObject> o = SceneObject::Create(asset ? asset->Name() : "Skeleton");
  Ref<SkeletonObject> s = o->AddComponent<SkeletonObject>();
  s->SetSkeletonAsset(asset);
  s->Initialize(false);
  s->ResetToSetupPose();
  return s;
}

void SkeletonObject::Initialize(bool overwrite) {
  // Only loaded data counts as initialised, so after an invalid asset a later call tries again.
  if (_data && !overwrite) return;
  ClearTracks();
  _data = _asset && _asset->IsValid() ? _asset->Data() : nullptr;
  _state.SetData(_data);
}

void SkeletonObject::ResetToSetupPose() {
  // No pose is stored, so having no tracks is itself the setup pose.
  ClearTracks();
}

std::shared_ptr<TrackEntry> SkeletonObject::SetAnimation(int track, std::string_view name, bool loop) {
  return _state.SetAnimation(track, name, loop);
}
std::shared_ptr<TrackEntry> SkeletonObject::QueueAnimation(int track, std::string_view name, bool loop,
                                                           float delay) {
  return _state.QueueAnimation(track, name, loop, delay);
}
void SkeletonObject::ClearTrack(int track, float mixDuration) {
  _state.ClearTrack(track, mixDuration);
}
void SkeletonObject::ClearTracks() {
  _state.ClearTracks();
}
std::shared_ptr<TrackEntry> SkeletonObject::Current(int track) const {
  return _state.Current(track);
}

void SkeletonObject::Update() {
  _state.Update(Time::deltaTime());
}

}  // namespace Engyn
