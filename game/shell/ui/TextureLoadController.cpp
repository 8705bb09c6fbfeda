/*
 * Loads a texture from a bundle and shows it as a sprite on an image, with an optional spinner
 * meanwhile. LoadTexture stores the request and calls Download, whose result comes back to
 * OnSuccess or OnError. OnError tries the default path once, if there is one; a failure of that
 * second download goes straight to the caller's error callback. The stored fields describe the
 * latest request, and the callbacks read them on arrival.
 */
#include "game/shell/ui/TextureLoadController.hpp"

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {
constexpr const char* kPictureSuffix = "_png";
}

void TextureLoadController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TextureLoadController>& d) {
  // Optional, so injection accepts that no bundle manager is registered.
  d.Field(&TextureLoadController::_assetBundleManager, Lanternfold::Dependency::OptionalDependency());
}

void TextureLoadController::LoadTexture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                                        bool showSpinner, float factorScale,
                                        std::function<void()> successCallback,
                                        std::function<void()> errorCallback, const std::string& defaultpath) {
  Lanternfold::Dependency::Services::Inject(*this);
  _image = image;
  _scaleFactor = factorScale;
  _defaultPath = defaultpath;
  _path = path;
  _successCallback = std::move(successCallback);
  _errorCallback = std::move(errorCallback);
  _showSpinner = showSpinner;
  // Needs _image and _scaleFactor, which choose the spinner's parent and height, so it comes after
  // they are stored.
  if (_showSpinner) CreateSpinner();
  Download(_path, true);
}

// The actions reach this controller through a handle: once it (or its object) is gone, an
// arrival is dropped.
void TextureLoadController::Download(const std::string& path, bool withErrorStep) {
  Engyn::WeakRef<TextureLoadController> self(Engyn::Ref<TextureLoadController>(this));
  std::function<void()> onError;
  if (withErrorStep) {
    onError = [self] {
      if (Engyn::Ref<TextureLoadController> controller = self.Lock()) controller->OnError();
    };
  } else {
    // The second attempt gets the caller's callback itself rather than OnError, which would
    // request the default again after each failure.
    onError = _errorCallback;
  }
  BundleDownloader<Engyn::Texture2D>(
      path, kPictureSuffix,
      [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
        if (Engyn::Ref<TextureLoadController> controller = self.Lock()) controller->OnSuccess(texture);
      },
      std::move(onError));
}

void TextureLoadController::CreateSpinner() {
  // OnError calls this without looking at the flag, so the test belongs here.
  if (!_showSpinner) return;
  // Instantiated once and then reused: later calls only adjust its height and activate it.
  if (!_spinner) {
    Engyn::Ref<Engyn::SceneObject> spinnerTemplate = TextureLoadManager::SpinnerTemplate();
    // Without a template the texture still loads, just with no spinner.
    if (!spinnerTemplate) return;
    Engyn::Transform* parent = _image ? &_image->GetTransform() : &GetTransform();
    _spinner = Engyn::Instantiate(spinnerTemplate, parent, true);
    _spinner->GetTransform().SetLocalPosition(Engyn::Vector3(0.f, 0.f, 0.f));
    _spinner->GetTransform().SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
    _spinnerImage = _spinner->GetComponent<Engyn::Image>();
  }
  // The height follows the image on each call: a factor of 0.5 and an image 200 high give a
  // spinner 100 high.
  if (_image && _spinnerImage) {
    Engyn::RectTransform* spinnerRect = _spinnerImage->GetRectTransform();
    Engyn::RectTransform* imageRect = _image->GetRectTransform();
    if (spinnerRect && imageRect)
      Lanternfold::Base::RectTransformExtensions::SetHeight(*spinnerRect,
                                                            _scaleFactor * imageRect->GetRect().height);
  }
  _spinner->SetActive(true);
}

void TextureLoadController::OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (!_image || !texture) return;
  if (_spinner) _spinner->SetActive(false);
  // OnError disables the image while the default is fetched, so it has to be enabled again here.
  _image->SetEnabled(true);
  // The sprite covers the whole texture with its pivot at the centre: a 256 by 128 texture gives
  // the rectangle 0, 0, 256, 128.
  Engyn::Ref<Engyn::Sprite> sprite = Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f));
  sprite->SetName(texture->Name());
  _image->SetSprite(sprite);
  if (_successCallback) {
    // Run from a copy, because the callback may call LoadTexture, which replaces _successCallback
    // during the call.
    std::function<void()> callback = _successCallback;
    callback();
  }
}

void TextureLoadController::OnError() {
  // Shows the spinner again if it was hidden since the load began, for instance by OnDisable.
  CreateSpinner();
  if (_image) _image->SetEnabled(false);
  // With no default to fall back on, the failure is reported now and the image stays disabled.
  if (_defaultPath.empty()) {
    if (_errorCallback) {
      std::function<void()> callback = _errorCallback;
      callback();
    }
    return;
  }
  Lanternfold::Base::Log::e("Could not load " + _path + ", loading default " + _defaultPath);
  Download(_defaultPath, false);
}

// Undoes what a load in progress shows, the active spinner and the disabled image. The download is
// not cancelled: if the controller still exists when the texture arrives, OnSuccess applies it.
void TextureLoadController::OnDisable() {
  if (_spinner) _spinner->SetActive(false);
  if (_image) _image->SetEnabled(true);
}
