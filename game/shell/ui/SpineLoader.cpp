#include "game/shell/ui/SpineLoader.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

std::string Names(const SpineAssetData& data) {
  return data.Json + " , " + data.Atlas + " , " + data.FirstTexture() + " ";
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
  _shown.reset();
  // The old skeleton disappears while the new one loads.
  if (Engyn::Ref<Engyn::SkeletonGraphic> graphic = GetComponent<Engyn::SkeletonGraphic>()) {
    graphic->SetSkeletonAsset({});
    graphic->SetSkeletonDataAsset("");
    graphic->Clear();
    graphic->SetEnabled(false);
  }
  if (Available(spineAssetData)) {
    Show(spineAssetData);
    return;
  }
  Lanternfold::Base::Log::e("Assets are not correct. Check: " + Names(spineAssetData));
  if (Available(defaultAssetData)) {
    Show(defaultAssetData);
    return;
  }
  Lanternfold::Base::Log::e("Could not recover. Assets for default are not correct. Check: " +
                            Names(defaultAssetData));
}

bool SpineLoader::Available(const SpineAssetData& data) {
  if (data.Json.empty() || data.Textures.empty()) return false;
  if (!Engyn::Resources::Load<Engyn::TextAsset>(data.Json)) return false;
  for (const std::string& page : data.Textures)
    if (!Engyn::Resources::Load<Engyn::Texture2D>(page)) return false;
  return true;
}

void SpineLoader::Show(const SpineAssetData& data) {
  Engyn::Ref<Engyn::SkeletonGraphic> graphic = GetComponent<Engyn::SkeletonGraphic>();
  if (graphic) {
    graphic->SetEnabled(true);
    graphic->SetSkeletonDataAsset(data.Json);
    graphic->Initialize(true);
    if (!graphic->IsValid()) {
      Lanternfold::Base::Log::e("Could not load: " + (_data ? _data->Json : data.Json));
      return;
    }
  }
  _shown = data;
  if (Engyn::Ref<SpineAnimationController> controller = GetComponent<SpineAnimationController>())
    controller->AnimationReady();
}
