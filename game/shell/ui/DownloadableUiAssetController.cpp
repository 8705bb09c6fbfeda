/*
 * Prepares a picture in two steps: Init takes the asset and hides the image, then SetValues starts
 * the load whose callback shows it.
 */
#include "game/shell/ui/DownloadableUiAssetController.hpp"

#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void DownloadableUiAssetController::Init(std::shared_ptr<DownloadableUiAsset> uiAsset,
                                         std::function<void()> onFinished) {
  // A refused asset leaves the previous one, its image and its callback in place here.
  if (!Take(uiAsset)) return;
  _downloadableAsset = std::move(uiAsset);
  if (_image) _image->SetEnabled(false);
  _onFinished = std::move(onFinished);
}

void DownloadableUiAssetController::SetValues() {
  if (!GetSceneObject().ActiveSelf()) return;
  UiAssetController::SetValues();
  if (!_image || !_downloadableAsset || _downloadableAsset->Texture.empty()) return;
  // The callback gets its own copies and never uses this controller, which may be gone when the
  // load ends.
  Engyn::Ref<Engyn::Image> image = _image;
  std::function<void()> finished = _onFinished;
  TextureLoadManager::LoadTexture(_downloadableAsset->Texture, image, ShowSpinner::FALSE, 0.5f,
                                  [image, finished] {
                                    if (image) image->SetEnabled(true);
                                    if (finished) finished();
                                  });
}
