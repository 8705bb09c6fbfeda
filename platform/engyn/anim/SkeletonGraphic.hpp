#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

// The skeletal graphic stand-in: skeleton data by resource path or from a run-time asset, a
// starting skin, animations played on tracks (in scaled time) with mixing, queues and
// completion events, and the atlas page drawn over the rectangle in the graphic's colour (a
// plain placeholder box when the asset is invalid or has no page).
class SkeletonGraphic : public Graphic {
  ENGYN_TYPE(SkeletonGraphic, (Graphic))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("skeletonDataAsset", _skeletonDataAsset);
    v("initialSkinName", _initialSkinName);
  }

  const std::string& SkeletonDataAsset() const { return _skeletonDataAsset; }
  void SetSkeletonDataAsset(std::string path) { _skeletonDataAsset = std::move(path); }
  const std::string& InitialSkinName() const { return _initialSkinName; }
  void SetInitialSkinName(std::string skin) { _initialSkinName = std::move(skin); }

  // The run-time asset shown; it wins over the path. None to go back to the path.
  void SetSkeletonAsset(const Ref<SkeletonAsset>& asset);
  const Ref<SkeletonAsset>& GetSkeletonAsset() const { return _asset; }

  // Loads the data of the asset (or of the path) when not loaded, or always with
  // `overwrite`; applies the starting skin and takes the atlas page.
  void Initialize(bool overwrite);
  bool IsValid() const { return _data != nullptr; }
  const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
  const std::string& Skin() const { return _skin; }
  // 0 for an animation the data lacks (or without data).
  float AnimationDuration(std::string_view name) const;

  // The tracks (see SkeletonAnimationState).
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track, float mixDuration);
  std::shared_ptr<TrackEntry> Current(int track) const;
  void ClearTracks();
  SkeletonAnimationState& Tracks() { return _state; }
  // Lets the data and the atlas page go and draws nothing until initialised again.
  void Clear();

  Ref<Texture2D> MainTexture() const override { return _texture; }

 protected:
  void Update() override;
  void OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) override;

 private:
  std::string _skeletonDataAsset;
  std::string _initialSkinName;
  std::shared_ptr<const SkeletonData> _data;
  std::string _skin;
  Ref<Texture2D> _texture;
  Ref<SkeletonAsset> _asset;
  bool _placeholder = false;
  SkeletonAnimationState _state{this};
};

}  // namespace Engyn
