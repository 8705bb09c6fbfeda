/*
 * Presents one sticker in a popup entered through one of three Init calls: locked, unlocked, or
 * the transition between them, which alone takes the sticker's index and a callback for closing.
 * The sticker is held as const, so the popup reads it but cannot change it through that pointer.
 * Scene references arrive through the Fields visitor, services through injection, and the rest of
 * the state is set at run time. Closing has a single path, since Close forwards to OnClose.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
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

// A sticker opened from the list: locked (its cost and reward), unlocked (its story), or the
// unlock itself, which fades from one to the other, gives the reward once and, on close, shows
// what was given.
class StickerPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(StickerPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given where it is set up (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StickerPopup>& d);
  static constexpr const char* UnlockKey = "curiosities_unlock";
  static constexpr const char* TransitionId = "TransitionToAnimalUnlock";
  static constexpr const char* TrackingCategory = "curiosities";

  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited first, then this class's own. The quoted names are the
    // keys a visitor sees, so they have to match what it looks up even if a member is renamed.
    Super::Fields(v);
    v("_placeName", _placeName);
    v("_stickerImage", _stickerImage);
    v("_lockedContainer", _lockedContainer);
    v("_unlockText", _unlockText);
    v("_rewardsWidget", _rewardsWidget);
    v("_materialLocked", _materialLocked);
    v("_materialUnlocked", _materialUnlocked);
    v("_successPopupPrefab", _successPopupPrefab);
    v("_fadeDuration", _fadeDuration);
    v("_unlockedContainer", _unlockedContainer);
    v("_curiosityText", _curiosityText);
    v("_textScrollRect", _textScrollRect);
    v("_closeButton", _closeButton);
  }
  template <class M>
  static void Methods(M& m) {
    // Registered by name, so the string stays the handle for this method even if the C++ function
    // is renamed.
    m("OnClose", &StickerPopup::OnClose);
  }

  void InitLockedState(std::shared_ptr<const StickerModel> sticker);
  void InitUnlockedState(std::shared_ptr<const StickerModel> sticker);
  // Unlocks the sticker at `stickerIndex` unless it already is; `onClose` runs when it closes.
  void InitUnlockTransition(std::shared_ptr<const StickerModel> sticker, int32_t stickerIndex,
                            std::function<void()> onClose);
  void SetCommonInfo(std::shared_ptr<const StickerModel> sticker);
  void SetLockedState();
  void SetUnlockedState();
  void OnClose();
  // Sends a close requested through the base interface down the same path as the registered
  // OnClose method, so closing work belongs in OnClose and not here.
  void Close() override { OnClose(); }
  void ShowRewardsPopup();

  // These accessors return references to members, so a caller that may outlive the popup must copy
  // the Ref rather than keep the reference.
  const Engyn::Ref<Engyn::CanvasGroup>& LockedContainer() const { return _lockedContainer; }
  const Engyn::Ref<Engyn::CanvasGroup>& UnlockedContainer() const { return _unlockedContainer; }
  const Engyn::Ref<Engyn::TextLabel>& PlaceName() const { return _placeName; }
  const Engyn::Ref<Engyn::TextLabel>& UnlockText() const { return _unlockText; }
  const Engyn::Ref<Engyn::TextLabel>& CuriosityText() const { return _curiosityText; }
  bool ShowsClaimedRewards() const { return _showClaimedRewards; }

 protected:
  void OnStart() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _placeName;
  Engyn::Ref<Engyn::Image> _stickerImage;
  Engyn::Ref<Engyn::CanvasGroup> _lockedContainer;
  Engyn::Ref<Engyn::TextLabel> _unlockText;
  Engyn::Ref<RewardsWidget> _rewardsWidget;
  Engyn::Ref<Engyn::Material> _materialLocked;
  Engyn::Ref<Engyn::Material> _materialUnlocked;
  Engyn::Ref<RewardInstantPopupController> _successPopupPrefab;
  float _fadeDuration = 1.f;
  Engyn::Ref<Engyn::CanvasGroup> _unlockedContainer;
  Engyn::Ref<Engyn::TextLabel> _curiosityText;
  Engyn::Ref<Engyn::ScrollView> _textScrollRect;
  Engyn::Ref<Engyn::Button> _closeButton;

  // Empty unless a callback is given; calling an empty std::function throws
  // std::bad_function_call, so it has to be tested first.
  std::function<void()> _onClose;
  std::shared_ptr<PlayerModel> _player;
  bool _showClaimedRewards = false;
  bool _closing = false;
  std::shared_ptr<const StickerModel> _sticker;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  // It holds this popup.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
