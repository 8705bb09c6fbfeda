/*
 * Applies the colours of a text asset to a label: Init stores the asset and SetValues, after the
 * base class has done its part, writes it to the label and its material.
 */
#include "game/shell/ui/TextUiAssetController.hpp"

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void TextUiAssetController::Init(std::shared_ptr<TextUiAsset> uiAsset) {
  // An asset that Take turns down leaves the earlier one in place.
  if (!Take(uiAsset)) return;
  _textAsset = std::move(uiAsset);
}

void TextUiAssetController::SetValues() {
  if (!GetSceneObject().ActiveSelf()) return;
  UiAssetController::SetValues();
  if (!_text || !_textAsset) return;
  _text->SetColor(_textAsset->Color);
  Engyn::Ref<Engyn::Material> material = _text->MaterialInstance();
  if (!material) return;
  if (_textAsset->HasOutline) {
    material->EnableKeyword(kOutlineKeyword);
    material->SetColor(kOutlineColorProperty, _textAsset->OutlineColor);
  } else {
    // Switched off explicitly, because the material instance may still carry the keyword from an
    // asset applied before.
    material->DisableKeyword(kOutlineKeyword);
  }
  if (_textAsset->HasUnderlay) {
    material->EnableKeyword(kUnderlayKeyword);
    material->SetColor(kUnderlayColorProperty, _textAsset->UnderlayColor);
  } else {
    material->DisableKeyword(kUnderlayKeyword);
  }
}
