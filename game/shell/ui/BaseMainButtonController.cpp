/*
 * Stores a side button's configuration and its column, and loads the configured background
 * picture. The column is held weakly, so callers get it through a lookup that can come back empty.
 */
#include "game/shell/ui/BaseMainButtonController.hpp"

#include <string>
#include <utility>

#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"

namespace {
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
}  // namespace

void BaseMainButtonController::SetButtonData(std::optional<MainScreenButtonModel> model,
                                             Engyn::Ref<ButtonContainerController> container) {
  _buttonModel = std::move(model);
  _buttonContainerController = std::move(container);
  // A blank bundle name counts as no background: the image keeps the template's picture.
  if (buttonImage && _buttonModel && !Blank(_buttonModel->ImageBundle))
    TextureLoadManager::LoadTexture(_buttonModel->ImageBundle, buttonImage, ShowSpinner::FALSE);
}

Engyn::Ref<ButtonContainerController> BaseMainButtonController::ButtonContainer() const {
  // Null before SetButtonData and once the column is destroyed, so callers must check it.
  return _buttonContainerController.Lock();
}
