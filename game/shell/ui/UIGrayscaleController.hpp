#pragma once
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// Greys images out with a material: its own image, any image, or every image under it.
class UIGrayscaleController : public Engyn::Behaviour {
  ENGYN_TYPE(UIGrayscaleController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_grayMaterial", _grayMaterial);
    v("_image", _image);
  }

  void SetGrayMaterialEnabled(bool value);
  void SetGrayMaterialEnabled(const Engyn::Ref<Engyn::Image>& image, bool value);
  // Every image of its object and of its active descendants.
  void SetChildrenGrayMaterialEnabled(bool value);

 private:
  Engyn::Ref<Engyn::Material> _grayMaterial;
  Engyn::Ref<Engyn::Image> _image;
};
