/*
 * Declares the list entry that shows a sticker and opens its popup. The references filled through
 * Fields are the widgets; the members after them are runtime state, which UpdateView rewrites and
 * OnStickerClicked reads. An owner calls UpdateView to show a sticker, listens to OnReload, and
 * calls UpdateView again to show the result of an unlock.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/ui/StickerPopup.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class StickerModel;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// One sticker of the collection list: locked, ready (its picture shakes, its effect shows) or
// unlocked; pressing it opens the sticker popup in that state.
class StickerController : public Engyn::Behaviour {
  ENGYN_TYPE(StickerController, (Engyn::Behaviour))
 public:
  // The services it is given when first shown (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StickerController>& d);
  // Set in UpdateView alone. Ready applies only to the next sticker in line, and the popup opened
  // by a click depends on this value.
  enum class State : int32_t { Locked = 0, Ready = 1, Unlocked = 2 };
  static constexpr const char* ReadyAnimationId = "StickerReadyToClaim";

  // Only the references and the reload event are visited here; runtime members such as _state and
  // _fxInstantiated are not, and start from their defaults.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_name", _name);
    v("_starCountText", _starCountText);
    v("_lock", _lock);
    v("_footerLocked", _footerLocked);
    v("_footerReady", _footerReady);
    v("_footerUnlocked", _footerUnlocked);
    v("_animalContainer", _animalContainer);
    v("_image", _image);
    v("_materialLocked", _materialLocked);
    v("_materialUnlocked", _materialUnlocked);
    v("_stickerPopupPrefab", _stickerPopupPrefab);
    v("_fxContainer", _fxContainer);
    v("_readyFxPrefab", _readyFxPrefab);
    v("_button", _button);
    v("_onReload", _onReload);
  }
  template <class M>
  static void Methods(M& m) {
    // The method is registered under this string, which does not follow a rename of the method.
    m("OnStickerClicked", &StickerController::OnStickerClicked);
  }

  void InitDependencies();
  // The player may be null, which leaves the sticker locked. The model is kept for later clicks,
  // while the player is used only during the call.
  void UpdateView(std::shared_ptr<const StickerModel> stickerModel, int32_t stickerIndex,
                  const std::shared_ptr<PlayerModel>& playerModel);
  void PlayReadyAnimation();
  void StopReadyAnimation();
  void OnStickerClicked();

  State GetState() const { return _state; }
  int32_t StickerIndex() const { return _stickerIndex; }
  // Null until the sticker is first ready with a container to shake; afterwards it stays set, even
  // when stopped, until OnDestroy.
  const Engyn::tween::SequencePtr& ReadyAnimation() const { return _readyAnimation; }
  const Engyn::Ref<Engyn::RectTransform>& AnimalContainer() const { return _animalContainer; }
  const Engyn::Ref<Engyn::SceneObject>& FxContainer() const { return _fxContainer; }
  const Engyn::Ref<Engyn::SceneObject>& Lock() const { return _lock; }
  const Engyn::Ref<Engyn::TextLabel>& NameLabel() const { return _name; }
  const Engyn::Ref<Engyn::Image>& Picture() const { return _image; }
  // Raised when a popup opened on a ready sticker closes after an unlock, not when the unlock
  // itself happens.
  Engyn::PersistentEvent<>& OnReload() { return _onReload; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _name;
  Engyn::Ref<Engyn::TextLabel> _starCountText;
  Engyn::Ref<Engyn::SceneObject> _lock;
  Engyn::Ref<Engyn::SceneObject> _footerLocked;
  Engyn::Ref<Engyn::SceneObject> _footerReady;
  Engyn::Ref<Engyn::SceneObject> _footerUnlocked;
  // Its local position must be the origin at rest, because stopping the shake sets it to zero.
  Engyn::Ref<Engyn::RectTransform> _animalContainer;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::Material> _materialLocked;
  Engyn::Ref<Engyn::Material> _materialUnlocked;
  Engyn::Ref<StickerPopup> _stickerPopupPrefab;
  Engyn::Ref<Engyn::SceneObject> _fxContainer;
  Engyn::Ref<Engyn::SceneObject> _readyFxPrefab;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::PersistentEvent<> _onReload;

  // Never cleared, so returning to Ready does not add a second effect to the container.
  bool _fxInstantiated = false;
  bool _initialized = false;
  Engyn::tween::SequencePtr _readyAnimation;
  // As of the last UpdateView: an unlock made in the popup does not show here until the next one.
  State _state = State::Locked;
  int32_t _stickerIndex = 0;
  std::shared_ptr<const StickerModel> _stickerModel;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  // It holds the screen this sticker is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
