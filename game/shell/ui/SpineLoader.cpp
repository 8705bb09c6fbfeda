#include "game/shell/ui/SpineLoader.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

std::string Names(const SpineAssetData& data) {
  return data.Json + " , " + data.Atlas + " , " + data.FirstTexture() + " ";
}

// Skeleton and atlas texts come from downloads: far larger ones are refused before parsing.
constexpr size_t kMaxTextBytes = 8u << 20;

bool Usable(const Engyn::Ref<Engyn::TextAsset>& text) {
  return text && !text->Text().empty() && text->Text().size() <= kMaxTextBytes;
}

}  // namespace

void SpineLoader::LoadAsset(const SpineAssetData& spineAssetData, const SpineAssetData& defaultAssetData) {
  if (spineAssetData.Textures.empty()) {
    Lanternfold::Base::Log::e(kNoTextureError);
    return;
  }
  if (_data && *_data == spineAssetData) return;
  _data = spineAssetData;
  _defaultData = defaultAssetData;
  _loading = spineAssetData;
  _shown.reset();
  // The old skeleton disappears while the new one loads.
  if (Engyn::Ref<Engyn::SkeletonGraphic> graphic = GetComponent<Engyn::SkeletonGraphic>()) {
    graphic->SetSkeletonAsset({});
    graphic->SetSkeletonDataAsset("");
    graphic->Clear();
    graphic->SetEnabled(false);
  }
  _downloader.DownloadBundles(
      spineAssetData, [this] { OnDownloadSuccess(); }, [this] { OnError(); });
}

void SpineLoader::OnError() {
  Lanternfold::Base::Log::e("Assets are not correct. Check: " + Names(*_data));
  // The default is fetched once for this load: its download replaces the configured one, whose
  // late pieces then count for nothing.
  _loading = *_defaultData;
  _downloader.DownloadBundles(
      *_defaultData, [this] { OnDownloadSuccess(); }, [this] { OnDefaultError(); });
}

void SpineLoader::OnDefaultError() {
  Lanternfold::Base::Log::e("Could not recover. Assets for default are not correct. Check: " +
                            Names(*_defaultData));
}

bool SpineLoader::CouldNotLoad(const std::string& name) {
  Lanternfold::Base::Log::e("Could not load: " + name);
  return false;
}

void SpineLoader::OnDownloadSuccess() {
  _skeletonJson = _downloader.Json();
  _atlasText = _downloader.Atlas();
  _textures = _downloader.Textures();
  // The names are the configured data's, also while the default is built.
  const SpineAssetData& names = *_data;
  if (!Usable(_skeletonJson)) {
    CouldNotLoad(names.Json);
    return;
  }
  if (!Usable(_atlasText)) {
    CouldNotLoad(names.Atlas);
    return;
  }
  if (_textures.empty()) {
    CouldNotLoad(names.FirstTexture());
    return;
  }
  // Texts that do not parse (the readers log why) are refused here too, before anything shows.
  _atlas =
      Engyn::SkeletonAtlas::FromText(_atlasText->Text(), _textures, _materialPropertySource, _loading->Atlas);
  if (!_atlas->IsValid()) {
    CouldNotLoad(names.Atlas);
    return;
  }
  Engyn::Ref<Engyn::SkeletonAsset> asset =
      Engyn::SkeletonAsset::FromText(_skeletonJson->Text(), _atlas, kScale, _loading->Json);
  if (!asset->IsValid()) {
    CouldNotLoad(names.Json);
    return;
  }
  _skeletonDataAsset = asset;
  _shown = _loading;
  if (Engyn::Ref<Engyn::SkeletonGraphic> graphic = GetComponent<Engyn::SkeletonGraphic>()) {
    graphic->SetEnabled(true);
    graphic->SetSkeletonAsset(asset);
    // Names what is shown; the asset wins over it.
    graphic->SetSkeletonDataAsset(_loading->Json);
    graphic->Initialize(true);
    if (Engyn::Ref<SpineAnimationController> controller = GetComponent<SpineAnimationController>())
      controller->AnimationReady();
  }
  _skeletonData = asset->Data();
  Engyn::Ref<Engyn::SkeletonObject> skeleton = Engyn::SkeletonObject::Create(asset);
  skeleton->Initialize(true);
  skeleton->ResetToSetupPose();
  Engyn::Transform& t = skeleton->GetTransform();
  t.SetParent(&GetTransform(), false);
  t.SetLocalPosition(Engyn::Vector3::zero());
  t.SetLocalRotation(Engyn::Quaternion::identity());
  t.SetLocalScale(Engyn::Vector3::one());
  _skeletonAnimation = skeleton;
}

void SpineLoader::OnDestroy() {
  _downloader.Dispose();
}
