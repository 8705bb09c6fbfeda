/*
 * Routes a picture request through a fixed order of checks: an unusable bundle name is refused,
 * the spinner template is fetched if wanted, and a resources request is answered on the spot. A
 * bundle request ends early when the picture is already shown, and otherwise goes to the
 * controller on the image's object, which takes over both callbacks. The spinner template is the
 * one state shared between requests, and it belongs to the running engine.
 */
#include "game/shell/ui/TextureLoadManager.hpp"

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Base::Log;

namespace {

// The spinner template, loaded on first need and kept for the engine's life.
struct SpinnerHolder {
  explicit SpinnerHolder(Engyn::Engine&) {}
  Engyn::Ref<Engyn::SceneObject> spinnerTemplate;
};

// The holder is looked up from the current engine at each call instead of being kept in a static,
// so a reference from one engine is not handed out in another.
SpinnerHolder& Spinner() {
  return Engyn::Engine::Current().Module<SpinnerHolder>();
}

// One logged error and the error callback once; a safe default is loaded in its place, as after a
// failed download.
void RefuseUnsafeName(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                      const std::string& defaultPath, const std::function<void()>& errorCallback) {
  // Hidden first, so the image does not go on showing an earlier picture under the refused name.
  image->SetEnabled(false);
  if (!defaultPath.empty()) {
    Log::e("Could not load " + Engyn::LoggedText(path) + ", loading default " +
           Engyn::LoggedText(defaultPath));
    if (Lanternfold::AssetBundlesClient::AssetBundleManager::IsSafeName(defaultPath)) {
      // This call back into LoadTexture cannot come round again: the default has just passed the
      // same name check, and no further default is passed. The error callback travels with it, so
      // the return below keeps it from being called here as well. The caller's success callback is
      // not passed on.
      TextureLoadManager::LoadTexture(defaultPath, image, ShowSpinner::FALSE, 0.5f, {}, errorCallback);
      return;
    }
  } else {
    Log::e("Could not load " + Engyn::LoggedText(path) + ": the name cannot name a bundle");
  }
  // Reached without a default, or with one that is itself refused.
  if (errorCallback) errorCallback();
}

}  // namespace

Engyn::Ref<Engyn::SceneObject> TextureLoadManager::SpinnerTemplate() {
  return Spinner().spinnerTemplate;
}

void TextureLoadManager::LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                                     ShowSpinner showSpinner, float factorScale,
                                     std::function<void()> successCallback,
                                     std::function<void()> errorCallback, bool fromResources,
                                     const std::string& defaultPath) {
  // Names come from configuration rows and become bundle paths: one that cannot name a bundle
  // is refused here, before any controller, spinner or download is made for it.
  if (!fromResources && image && !path.empty() &&
      !Lanternfold::AssetBundlesClient::AssetBundleManager::IsSafeName(path)) {
    // A null image or an empty path is not refused here: both go on to the checks below, and so
    // does a resources path, which names no bundle.
    RefuseUnsafeName(path, image, defaultPath, errorCallback);
    return;
  }
  // A missing template turns the spinner off and the picture still loads. The reference then stays
  // empty, so the next request that wants a spinner tries the resource again.
  if (showSpinner == ShowSpinner::TRUE) {
    SpinnerHolder& holder = Spinner();
    if (!holder.spinnerTemplate)
      holder.spinnerTemplate = Engyn::Resources::Load<Engyn::SceneObject>(SpinnerTemplateName);
    if (!holder.spinnerTemplate) showSpinner = ShowSpinner::FALSE;
  }
  if (fromResources) {
    // An empty path is treated as a missing texture without asking Resources.
    Engyn::Ref<Engyn::Texture2D> texture =
        path.empty() ? Engyn::Ref<Engyn::Texture2D>() : Engyn::Resources::Load<Engyn::Texture2D>(path);
    if (!texture) {
      Log::e("Couldn't load texture from Resources");
      if (errorCallback) errorCallback();
      return;
    }
    // The image is optional on this road: without one, a texture that was found still counts as
    // success.
    if (image) {
      // The rectangle covers the whole texture: one of 256 by 128 gives (0, 0, 256, 128).
      Engyn::Ref<Engyn::Sprite> sprite = Engyn::Sprite::Create(
          texture,
          Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
          Engyn::Vector2(0.f, 0.f));
      sprite->SetName(path);
      image->SetSprite(sprite);
    }
    if (successCallback) successCallback();
    return;
  }
  // On the bundle road a null image ends the request with neither callback called.
  if (!image) return;
  // The comparison uses the texture's own name, not the sprite's. On a match the success callback
  // runs before this method returns, so callers must have their state ready before they call.
  if (const Engyn::Ref<Engyn::Sprite>& shown = image->GetSprite();
      shown && shown->Texture() && shown->Texture()->Name() == path) {
    if (successCallback) successCallback();
    return;
  }
  // A second request for the same image finds the controller the first one added, so two
  // controllers do not compete for one image.
  Engyn::Ref<TextureLoadController> controller =
      Lanternfold::Base::GameObjectExtension::GetOrAddComponent<TextureLoadController>(
          image->GetSceneObject());
  controller->LoadTexture(path, image, showSpinner == ShowSpinner::TRUE, factorScale,
                          std::move(successCallback), std::move(errorCallback), defaultPath);
}

void TextureLoadManager::LoadOptionalImage(const Engyn::Ref<Engyn::Image>& image,
                                           const std::string& configAsset, ShowSpinner showSpinner,
                                           const std::string& defaultAsset) {
  if (!image) return;
  // A helper object the container does not make: asked at each image.
  auto session = RootServices::TryResolve<Lanternfold::Connectivity::ISessionWatcher>();
  // Without a session watcher the game counts as online and `configAsset` is used.
  const bool offline = session && session->Session() == Lanternfold::Connectivity::SessionMode::Offline;
  image->GetSceneObject().SetActive(true);
  // This must come before LoadTexture: for a picture already shown the success callback runs
  // inside that call and enables the image, and disabling it afterwards would hide it for good.
  image->SetEnabled(false);
  // The callback may run long after this method returns, so it holds the image weakly and does
  // nothing once the image is gone.
  Engyn::WeakRef<Engyn::Image> shown(image);
  LoadTexture(
      offline ? defaultAsset : configAsset, image, showSpinner, 0.f,
      [shown] {
        if (Engyn::Ref<Engyn::Image> target = shown.Lock()) target->SetEnabled(true);
      },
      {}, false, "");
}
