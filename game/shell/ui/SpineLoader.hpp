#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/shell/SpineAssetData.hpp"
#include "game/shell/ui/SpineBundleDownloader.hpp"
#include "platform/engyn/anim/SkeletonAsset.hpp"
#include "platform/engyn/anim/SkeletonObject.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Builds a skeleton at run time from the files an asset data names, downloaded as bundles, and
// puts it on the skeleton graphic of its own object; the default data stands in, once, when the
// configured files cannot be had.
class SpineLoader : public Engyn::Behaviour {
  ENGYN_TYPE(SpineLoader, (Engyn::Behaviour))
 public:
  static constexpr const char* kNoTextureError = "We need at least one texture";
  static constexpr float kScale = 0.01f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_materialPropertySource", _materialPropertySource);
  }

  // Nothing (one error) without page names; nothing for the data already loaded or loading.
  // Otherwise the old skeleton goes and the new one is downloaded and built (before this returns
  // when every piece is already on the device); the ready action of the animation controller of
  // this object runs once it is built.
  void LoadAsset(const SpineAssetData& spineAssetData, const SpineAssetData& defaultAssetData);

  // The data asked for last; none before the first load.
  const std::optional<SpineAssetData>& Data() const { return _data; }
  const std::optional<SpineAssetData>& DefaultData() const { return _defaultData; }
  // The data whose skeleton was built last; none while nothing could be built.
  const std::optional<SpineAssetData>& Shown() const { return _shown; }
  const Engyn::Ref<Engyn::SkeletonAsset>& SkeletonDataAsset() const { return _skeletonDataAsset; }
  const std::shared_ptr<const Engyn::SkeletonData>& SkeletonData() const { return _skeletonData; }
  // The skeleton object made last (earlier ones stay where they are).
  const Engyn::Ref<Engyn::SkeletonObject>& SkeletonAnimation() const { return _skeletonAnimation; }
  const SpineBundleDownloader& Downloader() const { return _downloader; }
  void SetMaterialPropertySource(Engyn::Ref<Engyn::Material> material) {
    _materialPropertySource = std::move(material);
  }

 protected:
  void OnDestroy() override;

 private:
  void OnDownloadSuccess();
  void OnError();
  void OnDefaultError();
  bool CouldNotLoad(const std::string& name);

  std::optional<SpineAssetData> _data;
  std::optional<SpineAssetData> _defaultData;
  std::optional<SpineAssetData> _loading;
  std::optional<SpineAssetData> _shown;
  Engyn::Ref<Engyn::TextAsset> _skeletonJson;
  Engyn::Ref<Engyn::TextAsset> _atlasText;
  std::vector<Engyn::Ref<Engyn::Texture2D>> _textures;
  Engyn::Ref<Engyn::Material> _materialPropertySource;
  std::shared_ptr<Engyn::SkeletonAtlas> _atlas;
  Engyn::Ref<Engyn::SkeletonAsset> _skeletonDataAsset;
  std::shared_ptr<const Engyn::SkeletonData> _skeletonData;
  Engyn::Ref<Engyn::SkeletonObject> _skeletonAnimation;
  SpineBundleDownloader _downloader;
};
