#pragma once
#include "game/model/LevelDifficulty.hpp"
#include "game/shell/ui/ButtonPressListener.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
class Texture2D;
}  // namespace Engyn

// Swaps a node's picture and background between their normal and pressed textures, with the
// node's press and release sounds; hard levels have a texture pair of their own.
class NodePressController : public ButtonPressListener {
  ENGYN_TYPE(NodePressController, (ButtonPressListener))
 public:
  static constexpr const char* kDownSound = "ui_node_down";
  static constexpr const char* kUpSound = "ui_node_up";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_backgroundNormalTexture", _backgroundNormalTexture);
    v("_backgroundPressTexture", _backgroundPressTexture);
    v("_defaultNodeNormalTexture", _defaultNodeNormalTexture);
    v("_defaultNodePressTexture", _defaultNodePressTexture);
    v("_hardNodeNormalTexture", _hardNodeNormalTexture);
    v("_hardNodePressTexture", _hardNodePressTexture);
  }

  void Init(const Engyn::Ref<Engyn::Image>& image, LevelDifficulty difficulty);
  // A sprite over the whole texture, pivot (0, 0), at the image's current pixels per unit;
  // nothing without a texture.
  static void SetImage(const Engyn::Ref<Engyn::Image>& image, const Engyn::Ref<Engyn::Texture2D>& texture);

  void OnButtonPressed() override;
  void OnButtonReleased() override;

  Engyn::Ref<Engyn::Texture2D> CurrentNormalTexture;
  Engyn::Ref<Engyn::Texture2D> CurrentPressTexture;

 private:
  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<Engyn::Texture2D> _backgroundNormalTexture;
  Engyn::Ref<Engyn::Texture2D> _backgroundPressTexture;
  Engyn::Ref<Engyn::Texture2D> _defaultNodeNormalTexture;
  Engyn::Ref<Engyn::Texture2D> _defaultNodePressTexture;
  Engyn::Ref<Engyn::Texture2D> _hardNodeNormalTexture;
  Engyn::Ref<Engyn::Texture2D> _hardNodePressTexture;
  Engyn::Ref<Engyn::Image> _image;
  bool _initialized = false;
};
