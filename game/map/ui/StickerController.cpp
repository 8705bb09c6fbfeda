/*
 * Shows one sticker of the collection and opens its popup. UpdateView takes the model, the index
 * and the player, works out the state and sets every widget from it; a click later opens the popup
 * according to that stored state. Services are injected on first need, by whichever of UpdateView
 * and OnStickerClicked comes first. When an unlock popup closes, the reload event tells listeners
 * to refresh.
 */
#include "game/map/ui/StickerController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/StickerModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

void Show(const Engyn::Ref<Engyn::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void StickerController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<StickerController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&StickerController::_localization, OptionalDependency());
  d.WeakField(&StickerController::_stack, OptionalDependency());
}

void StickerController::Start() {
  if (!_button) return;
  // Clearing first leaves exactly one listener, so one press opens one popup.
  _button->OnClick().RemoveAllListeners();
  Engyn::WeakRef<StickerController> self(Engyn::Ref<StickerController>(this));
  _button->OnClick().AddListener([self] {
    if (auto sticker = self.Lock()) sticker->OnStickerClicked();
  });
}

void StickerController::OnDestroy() {
  if (_readyAnimation && _readyAnimation->IsActive()) _readyAnimation->Kill();
  _readyAnimation = nullptr;
}

void StickerController::InitDependencies() {
  Lanternfold::Dependency::Services::Inject(*this);
  _initialized = true;
}

void StickerController::UpdateView(std::shared_ptr<const StickerModel> stickerModel, int32_t stickerIndex,
                                   const std::shared_ptr<PlayerModel>& playerModel) {
  if (!_initialized) InitDependencies();
  _stickerModel = std::move(stickerModel);
  _stickerIndex = stickerIndex;
  // With no model the widgets and the state keep their former values, and clicks are ignored
  // because the stored model is null.
  if (!_stickerModel) return;
  std::string title = _stickerModel->Title();
  // The model's title serves as the lookup key, and is shown as it is when there is no
  // localization.
  if (const auto& manager = _localization)
    if (manager->GetLocalization()) title = manager->GetLocalization()->Get(title);
  if (_name) _name->SetText(title);
  if (_starCountText) _starCountText->SetText(std::to_string(_stickerModel->Cost));
  if (_image) TextureLoadManager::LoadTexture(_stickerModel->TextureId, _image);

  const int32_t next = playerModel ? playerModel->Stickers.NextStickerToUnlock() : 0;
  // Stickers unlock in order. With next at 3, index 2 is unlocked, index 3 is ready if the player
  // qualifies and locked if not, and index 4 is locked. Without a player next is 0, so index 0 and
  // up are locked.
  if (stickerIndex < next)
    _state = State::Unlocked;
  else if (stickerIndex == next && playerModel &&
           playerModel->Stickers.IsStickerReadyToUnlock(*_stickerModel))
    _state = State::Ready;
  else
    _state = State::Locked;

  Show(_footerLocked, _state == State::Locked);
  Show(_footerReady, _state == State::Ready);
  Show(_footerUnlocked, _state == State::Unlocked);
  Show(_lock, _state != State::Unlocked);
  // A ready sticker already has the unlocked material, though its lock is still shown.
  if (_image) _image->SetMaterial(_state == State::Locked ? _materialLocked : _materialUnlocked);
  Show(_fxContainer, _state == State::Ready);
  if (_state == State::Ready) {
    // The effect is created once, the first time the sticker is ready; after that only its
    // container is switched on and off.
    if (!_fxInstantiated && _readyFxPrefab && _fxContainer) {
      Engyn::Instantiate(_readyFxPrefab, &_fxContainer->GetTransform(), false);
      _fxInstantiated = true;
    }
    PlayReadyAnimation();
  } else {
    StopReadyAnimation();
  }
}

void StickerController::PlayReadyAnimation() {
  // A second ready update reuses the sequence: it is rewound, which also puts the picture back at
  // its origin, and started again. Building another would leave two shakes moving the same
  // container.
  if (_readyAnimation) {
    StopReadyAnimation();
    _readyAnimation->Restart();
    return;
  }
  if (!_animalContainer) return;
  _readyAnimation = Engyn::tween::MakeSequence();
  _readyAnimation->AppendInterval(1.f);
  _readyAnimation->Append(Engyn::tween::Shake(*_animalContainer, Engyn::tween::ShakeOf::Position,
                                              Engyn::tween::ShakeSettings(1.f, 10.f, 10, 90.f, false, true)));
  _readyAnimation->SetId(ReadyAnimationId);
  // The sequence has to survive stopping, because StopReadyAnimation rewinds it and a later update
  // restarts it.
  _readyAnimation->SetAutoKill(false);
  _readyAnimation->SetEase(Engyn::Ease::OutQuad);
  _readyAnimation->SetLoops(-1);
  _readyAnimation->SetTarget(this);
  _readyAnimation->Restart();
}

void StickerController::StopReadyAnimation() {
  if (!_readyAnimation) return;
  _readyAnimation->Rewind();
  // The shake ends where it started; a rewind mid-shake puts the picture back in place.
  if (_animalContainer) _animalContainer->SetLocalPosition(Engyn::Vector3());
}

void StickerController::OnStickerClicked() {
  if (!_initialized) InitDependencies();
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  if (!stack || !_stickerPopupPrefab || !_stickerModel) return;
  auto popup = UIStackControllerExtension::InstantiateAndPushView(*stack, _stickerPopupPrefab);
  if (!popup) return;
  switch (_state) {
    case State::Locked:
      popup->SetCommonInfo(_stickerModel);
      popup->SetLockedState();
      break;
    case State::Ready: {
      Engyn::WeakRef<StickerController> self(Engyn::Ref<StickerController>(this));
      // The popup may outlive this sticker, so its close callback locks a weak reference before
      // raising the reload event.
      popup->InitUnlockTransition(_stickerModel, _stickerIndex, [self] {
        if (auto sticker = self.Lock()) sticker->_onReload.Invoke();
      });
      break;
    }
    case State::Unlocked:
      popup->SetCommonInfo(_stickerModel);
      popup->SetUnlockedState();
      break;
  }
  SoundPlayer::Play("btn_close");
}
