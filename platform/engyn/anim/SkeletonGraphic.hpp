#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

// A skeleton file as far as the stand-in reads it: the animations (name and length, the last
// keyframe time), the skins and the atlas page drawn. One copy per path is shared by every
// graphic that shows it and freed when the last of them lets it go.
class SkeletonData {
 public:
  struct Animation {
    std::string name;
    float duration = 0.f;
  };

  // The shared copy of the resource at `path` (a JSON text asset); null, with an error logged,
  // when it is missing or unreadable.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  // Whether some graphic still holds the copy of `path`.
  static bool IsLoaded(std::string_view path);
  // Reads the JSON text; throws ArgumentError when it is not a skeleton file.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string path);

  const std::string& Path() const { return _path; }
  const std::vector<Animation>& Animations() const { return _animations; }
  const std::vector<std::string>& Skins() const { return _skins; }
  const std::string& AtlasPage() const { return _atlasPage; }
  const Animation* FindAnimation(std::string_view name) const;
  bool HasSkin(std::string_view name) const;

 private:
  std::string _path;
  std::vector<Animation> _animations;
  std::vector<std::string> _skins;
  std::string _atlasPage;
};

// One animation playing on a track; Complete is raised each time it reaches its end.
class TrackEntry {
 public:
  std::string animationName;
  float duration = 0.f;
  bool loop = false;
  float time = 0.f;
  bool completed = false;
  Event<> Complete;
};

// The skeletal graphic stand-in: skeleton data by resource path, a starting skin, animations
// played on tracks (in scaled time) with completion events, and the atlas page drawn over the
// rectangle in the graphic's colour.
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

  // Loads the data of the asset path (when not loaded, or always with `overwrite`), applies the
  // starting skin and takes the atlas page.
  void Initialize(bool overwrite);
  bool IsValid() const { return _data != nullptr; }
  const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
  const std::string& Skin() const { return _skin; }
  // 0 for an animation the data lacks (or without data).
  float AnimationDuration(std::string_view name) const;

  // Replaces what plays on the track; none (with a warning) for an unknown animation.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> Current(int track) const;
  void ClearTracks();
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
  std::map<int, std::shared_ptr<TrackEntry>> _tracks;
};

}  // namespace Engyn
