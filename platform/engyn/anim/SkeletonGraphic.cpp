/*
 * Shows a skeleton as one textured quad and passes track calls on to its animation state.
 * Initialising picks the data, from the run-time asset if there is one and otherwise from the
 * resource path, then hands it to the state, which needs it before it can find an animation. Each
 * frame only the track clocks move; the mesh is marked for rebuilding when the data is loaded or
 * cleared.
 */
#include "platform/engyn/anim/SkeletonGraphic.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/UIVertex.hpp"

namespace Engyn {

// Only stores the asset; a graphic already initialised keeps its old data until Initialize(true).
void SkeletonGraphic::SetSkeletonAsset(const Ref<SkeletonAsset>& asset) {
  _asset = asset;
}

void SkeletonGraphic::Initialize(bool overwrite) {
  // A placeholder counts as initialised, so an invalid asset is not tried again, whereas a path
  // that failed to load is.
  if ((_data || _placeholder) && !overwrite) return;
  // Old entries end before the data changes, and their Ended handlers run at this point.
  ClearTracks();
  _skin.clear();
  _texture = {};
  _placeholder = false;
  if (_asset) {
    // An invalid asset shows the placeholder box; its error was logged when it was made.
    _data = _asset->IsValid() ? _asset->Data() : nullptr;
    _placeholder = !_data;
    if (_data) _texture = _asset->FirstPageTexture();
  } else {
    _data = _skeletonDataAsset.empty() ? nullptr : SkeletonData::Load(_skeletonDataAsset);
    if (_data && !_data->AtlasPage().empty()) _texture = Resources::Load<Texture2D>(_data->AtlasPage());
  }
  _state.SetData(_data);
  if (_data) {
    if (!_initialSkinName.empty() && _data->HasSkin(_initialSkinName))
      _skin = _initialSkinName;
    else if (!_initialSkinName.empty())
      Debug::LogWarning("Skin not found: " + _initialSkinName, this);
  }
  SetVerticesDirty();
}

float SkeletonGraphic::AnimationDuration(std::string_view name) const {
  const SkeletonData::Animation* a = _data ? _data->FindAnimation(name) : nullptr;
  return a ? a->duration : 0.f;
}

std::shared_ptr<TrackEntry> SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  return _state.SetAnimation(track, name, loop);
}
std::shared_ptr<TrackEntry> SkeletonGraphic::QueueAnimation(int track, std::string_view name, bool loop,
                                                            float delay) {
  return _state.QueueAnimation(track, name, loop, delay);
}
void SkeletonGraphic::ClearTrack(int track, float mixDuration) {
  _state.ClearTrack(track, mixDuration);
}
std::shared_ptr<TrackEntry> SkeletonGraphic::Current(int track) const {
  return _state.Current(track);
}
void SkeletonGraphic::ClearTracks() {
  _state.ClearTracks();
}

// The asset, the path and the starting skin name are kept, so Initialize(false) can load
// everything again.
void SkeletonGraphic::Clear() {
  ClearTracks();
  _data.reset();
  _state.SetData(nullptr);
  _texture = {};
  _skin.clear();
  _placeholder = false;
  SetVerticesDirty();
}

void SkeletonGraphic::Update() {
  _state.Update(Time::deltaTime());
}

void SkeletonGraphic::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  out.clear();
  // Without data or placeholder the vertex list stays empty and nothing is drawn.
  if (!_data && !_placeholder) return;
  AddQuad(out, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0.f, 0.f, 1.f, 1.f, GetColor());
}

}  // namespace Engyn
