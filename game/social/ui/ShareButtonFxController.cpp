/*
 * On each enable, makes sure the particle effect exists and restarts the delayed shine;
 * destruction stops the coroutines.
 */
#include "game/social/ui/ShareButtonFxController.hpp"

#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/scene/Yield.hpp"

void ShareButtonFxController::OnEnable() {
  Behaviour::OnEnable();
  // Created once: later enables find _currentFx set and add no second effect.
  if (!_currentFx && _fxContainer && _fxTemplate)
    _currentFx = TransformFxExtension::InstantiateFx(*_fxContainer, _fxTemplate, -1.f);
  if (_shiny) _shiny->Stop();
  // A quick disable and enable would otherwise leave two waits pending, and the older one would
  // play the shine too early.
  if (_shine) StopCoroutine(_shine);
  _shine = StartCoroutine(StartShineLater(Engyn::Ref<ShareButtonFxController>(this), _fxShinyDelay));
}

Engyn::Routine ShareButtonFxController::StartShineLater(Engyn::Ref<ShareButtonFxController> self,
                                                        float delay) {
  auto wait = Engyn::WaitForSeconds{delay};
  co_yield wait;
  if (self && self.Get()->_shiny) self.Get()->_shiny->Play();
}

void ShareButtonFxController::OnDestroy() {
  StopAllCoroutines();
  _shine = {};
  Behaviour::OnDestroy();
}
