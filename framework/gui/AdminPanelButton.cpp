/*
 * Switches off the object that carries the button when Start runs.
 */
#include "framework/gui/AdminPanelButton.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::AdminPanel {

void AdminPanelButton::Start() {
  GetSceneObject().SetActive(false);
}

}  // namespace Lanternfold::AdminPanel
