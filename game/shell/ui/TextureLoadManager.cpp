#include "game/shell/ui/TextureLoadManager.hpp"

#include <memory>

#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::AssetBundlesClient::AssetBundleLoadAssetOperation;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::Base::Log;

namespace {

// The whole texture in the image, enabled, pivot at the centre.
void ShowTexture(const Engyn::Ref<Engyn::Image>& image, const Engyn::Ref<Engyn::Texture2D>& texture,
                 const std::string& name) {
  Engyn::Ref<Engyn::Sprite> sprite = Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  image->SetSprite(sprite);
  image->SetEnabled(true);
  if (Engyn::RectTransform* rect = image->GetRectTransform()) rect->SetPivot(Engyn::Vector2(0.5f, 0.5f));
}

void Failed(const std::string& path, const Engyn::Ref<Engyn::Image>& image, bool showSpinner,
            float factorScale, const std::function<void()>& errorCallback, const std::string& defaultPath) {
  if (image) image->SetEnabled(false);
  if (!defaultPath.empty()) {
    Log::e("Could not load " + path + ", loading default " + defaultPath);
    TextureLoadManager::LoadTexture(defaultPath, image, showSpinner, factorScale, nullptr, errorCallback,
                                    false, "");
    return;
  }
  if (errorCallback) errorCallback();
}

}  // namespace

void TextureLoadManager::LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                                     ShowSpinner spinner, float factorScale,
                                     std::function<void()> successCallback,
                                     std::function<void()> errorCallback, bool fromResources,
                                     const std::string& defaultPath) {
  const bool showSpinner = spinner == ShowSpinner::TRUE;
  if (fromResources) {
    Engyn::Ref<Engyn::Texture2D> texture =
        path.empty() ? Engyn::Ref<Engyn::Texture2D>() : Engyn::Resources::Load<Engyn::Texture2D>(path);
    if (!texture || !image) {
      Log::e("Couldn't load texture from Resources");
      return;
    }
    ShowTexture(image, texture, path);
    if (successCallback) successCallback();
    return;
  }
  if (!image) return;
  if (image->GetSprite() && image->GetSprite()->Name() == path) {
    if (successCallback) successCallback();
    return;
  }
  const std::string bundle = path + "_png";
  auto bundles = RootServices::TryResolve<AssetBundleManager>();
  if (!AssetBundleManager::IsSafeName(path) || !AssetBundleManager::IsSafeName(bundle) || !bundles ||
      !bundles->CoroutineRunner()) {
    Failed(path, image, showSpinner, factorScale, errorCallback, defaultPath);
    return;
  }
  bundles->CoroutineRunner()->StartCoroutine(bundles->LoadAssetAsyncRequest(
      bundle, path, Engyn::TypeOf<Engyn::TextAsset>(),
      [path, image, showSpinner, factorScale, successCallback, errorCallback,
       defaultPath](const std::shared_ptr<AssetBundleLoadAssetOperation>& operation) {
        if (!image) return;
        Engyn::Ref<Engyn::TextAsset> asset = operation ? operation->GetAsset<Engyn::TextAsset>() : nullptr;
        std::string error;
        Engyn::Ref<Engyn::Texture2D> texture =
            asset ? Engyn::Texture2D::FromPng(asset->Bytes(), path, error) : Engyn::Ref<Engyn::Texture2D>();
        if (!texture) {
          Failed(path, image, showSpinner, factorScale, errorCallback, defaultPath);
          return;
        }
        ShowTexture(image, texture, path);
        if (successCallback) successCallback();
      }));
}
