/*
 * Shows one combo effect at a time, chosen by the run's length: OnCombo removes the previous
 * effect before it creates the next.
 */
#include "game/board/ui/ComboFxController.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/scene/Engine.hpp"

void ComboFxController::OnCombo(int combo) {
  DestroyCurrentFx();
  if (_fxTemplates.empty()) {
    if (!_loggedNoTemplate)
      Lanternfold::Base::Log::e("ComboFxController", "No combo effect template: no effect is shown", this);
    // Logged once per component, or every combo would repeat the error.
    _loggedNoTemplate = true;
    return;
  }
  const int count = static_cast<int>(_fxTemplates.size());
  // With three templates, combo 1 takes index 0 and combo 5 stays at index 2.
  const auto index = static_cast<size_t>(std::clamp(combo, 1, count) - 1);
  Engyn::Transform& parent = _container ? *_container : GetTransform();
  _currentFx = TransformFxExtension::InstantiateFx(parent, _fxTemplates[index]);
}

void ComboFxController::DestroyCurrentFx() {
  if (_currentFx) Engyn::Destroy(&_currentFx->GetSceneObject());
  _currentFx = {};
}
