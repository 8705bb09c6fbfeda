#pragma once
#include <functional>
#include <memory>

#include "game/shell/DownloadableUiAsset.hpp"
#include "game/shell/ui/UiAssetController.hpp"
#include "platform/engyn/ui/Image.hpp"

// Places a configured picture and shows it once it has been loaded from its bundle.
class DownloadableUiAssetController : public UiAssetController {
  ENGYN_TYPE(DownloadableUiAssetController, (UiAssetController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_image", _image);
  }

  // The image stays off until its picture is there; `onFinished` runs then.
  void Init(std::shared_ptr<DownloadableUiAsset> uiAsset, std::function<void()> onFinished = {});
  void SetValues() override;

  const Engyn::Ref<Engyn::Image>& GetImage() const { return _image; }
  void SetImage(Engyn::Ref<Engyn::Image> image) { _image = std::move(image); }

 private:
  std::shared_ptr<DownloadableUiAsset> _downloadableAsset;
  Engyn::Ref<Engyn::Image> _image;
  std::function<void()> _onFinished;
};
