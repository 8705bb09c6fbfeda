#pragma once
#include <string>

#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class Sprite;
}

// The confirmation popup with a picture.
class ConfirmationImagePopupController : public ConfirmationPopupController {
  ENGYN_TYPE(ConfirmationImagePopupController, (ConfirmationPopupController))
 public:
  static constexpr const char* TemplateName = "ConfirmationImagePopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_image", _image);
  }

  static Engyn::Ref<ConfirmationImagePopupController> LoadTemplate();
  static Engyn::Ref<ConfirmationImagePopupController> SpawnPopup();

  // None leaves the picture as it is.
  ConfirmationImagePopupController& SetSprite(const Engyn::Ref<Engyn::Sprite>& sprite);
  // The whole texture at the resources path, pivot at its lower-left corner.
  ConfirmationImagePopupController& SetSprite(const std::string& path);
  // The picture bundle's picture, the spinner shown meanwhile.
  ConfirmationImagePopupController& SetSpriteFromBundle(const std::string& assetBundleImage);

  const Engyn::Ref<Engyn::Image>& GetImage() const { return _image; }

 private:
  Engyn::Ref<Engyn::Image> _image;
};
