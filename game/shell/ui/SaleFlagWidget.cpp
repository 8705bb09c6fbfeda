/*
 * Shows or hides the store's sale flag from the offer and store state, and shakes it while shown.
 * Every decision runs through Refresh, called when the widget is enabled or by outside code; it
 * ends in Show or Hide. One tween sequence is built at the first Show, then only paused and
 * replayed until destruction.
 */
#include "game/shell/ui/SaleFlagWidget.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void SaleFlagWidget::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SaleFlagWidget>& d) {
  using namespace Lanternfold::Dependency;
  // Both services are optional, so Refresh has to cope with either one missing.
  d.Field(&SaleFlagWidget::_player, OptionalDependency());
  d.Field(&SaleFlagWidget::_offerManager, OptionalDependency());
}

void SaleFlagWidget::Awake() {
  Lanternfold::Dependency::Services::Inject(*this);
}

void SaleFlagWidget::OnEnable() {
  Refresh();
}

void SaleFlagWidget::Refresh() {
  // A flag hidden in its template has not woken yet when the bar first asks.
  // Injection fills only the members still empty.
  if (!_player || !_offerManager) Lanternfold::Dependency::Services::Inject(*this);
  // A running offer wins even when StoreSown is set. Without one, two one-time offers left show
  // the flag only while StoreSown is false. With neither service the flag hides.
  bool show = false;
  if (_offerManager && _offerManager->HasRunningOffer())
    show = true;
  else if (_player && _player->Store.StoreSown)
    show = false;
  else
    show = _player && _player->Store.GetOneTimeOffersAvailable() > 0;
  if (show)
    Show();
  else
    Hide();
}

void SaleFlagWidget::Show() {
  GetSceneObject().SetActive(true);
  // Built once, so later changes to the tuning fields do not reach an existing shake. With the
  // defaults one loop lasts 0.3 + 1 = 1.3 seconds.
  if (!_shakeAnimation) {
    // Strength goes into z alone, so the flag tilts in its own plane.
    Engyn::tween::ShakeSettings settings(_moveDuration, Engyn::Vector3{0.f, 0.f, _strength}, _vibrato,
                                         _randomness, false, true);
    _shakeAnimation = Engyn::tween::MakeSequence();
    _shakeAnimation->Append(Engyn::tween::Shake(GetTransform(), Engyn::tween::ShakeOf::Rotation, settings));
    _shakeAnimation->AppendInterval(_waitDuration);
    _shakeAnimation->SetLoops(-1);
    _shakeAnimation->SetId(ShakeId);
    // Kept alive because Hide and OnDisable pause this same sequence and Show plays it again.
    _shakeAnimation->SetAutoKill(false);
  }
  _shakeAnimation->Play();
}

void SaleFlagWidget::Hide() {
  GetSceneObject().SetActive(false);
  if (_shakeAnimation) _shakeAnimation->Pause();
}

void SaleFlagWidget::OnDisable() {
  // Covers a disabling that did not come through Hide.
  if (_shakeAnimation) _shakeAnimation->Pause();
}

void SaleFlagWidget::OnDestroy() {
  // The sequence drives this object's transform, so it must end before the transform goes.
  if (_shakeAnimation) _shakeAnimation->Kill();
  _shakeAnimation.reset();
}
