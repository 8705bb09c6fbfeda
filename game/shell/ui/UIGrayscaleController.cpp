/*
 * Sets the grey material on images or, when switched off, an empty reference: an image's earlier
 * material is not remembered. The other two methods go through the overload taking an image, which
 * skips a missing one.
 */
#include "game/shell/ui/UIGrayscaleController.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void UIGrayscaleController::SetGrayMaterialEnabled(bool value) {
  if (!_image) _image = GetComponent<Engyn::Image>();
  SetGrayMaterialEnabled(_image, value);
}

void UIGrayscaleController::SetGrayMaterialEnabled(const Engyn::Ref<Engyn::Image>& image, bool value) {
  if (!image) return;
  image->SetMaterial(value ? _grayMaterial : Engyn::Ref<Engyn::Material>());
}

void UIGrayscaleController::SetChildrenGrayMaterialEnabled(bool value) {
  for (const auto& image : GetSceneObject().GetComponentsInChildren<Engyn::Image>(false))
    SetGrayMaterialEnabled(image, value);
}
