#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class ButtonClickListener;
class GameModel;
class PlayerModel;
class ToastMessageManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's entry to the rescue collection: locked until the collection's level (a tap then
// says which), pressed it opens the region list; once unlocked it points at itself once per
// player, and marks rescued animals not yet looked at.
class CollectionButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(CollectionButtonController, (GameTypeButtonImpl))
 public:
  static constexpr const char* NoScreenText =
      "CollectionButton expected to be in MainMenuController. But the current stack is: {0}";
  static constexpr const char* UnlockToastKey = "toast_message_unlock_at_level";
  static constexpr const char* FirstTimeToastKey = "toast_message_tut_region_list";
  static constexpr float kToastDuration = 2.f;
  static constexpr float kFirstTimeToastDelay = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_regionListPopup", _regionListPopup);
    v("_imageLock", _imageLock);
    v("_toastTransform", _toastTransform);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClickCollection", &CollectionButtonController::OnClickCollection);
  }

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  void OnAppeared() override;
  bool IsGameTypeActive() override { return true; }
  bool IsGameTypeUnlocked() override;
  bool MustDisplayUnlockAnimation() override;
  void SetMustDisplayUnlockAnimation(bool value) override;
  bool MustDisplayAlertIcon() override;
  int32_t MustDisplayAlertNumber() override { return 0; }
  bool MustDisplayNewIcon() override { return false; }

  // The locked button's release: the level that unlocks it, in a toast under the lock.
  void OnClickCollection();
  // Once per player, once the collection is unlocked: a toast pointing at the button.
  void ShowFirstTimeToast();

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<CollectionButtonController>& d);

 protected:
  void InitImpl() override;
  void OnClickImpl() override;
  void OnDisable() override;

 private:
  Engyn::Routine FirstTimeToastAfterDelay();
  void ResolveModels();

  Engyn::Ref<RegionListPopupController> _regionListPopup;
  Engyn::Ref<Engyn::RectTransform> _imageLock;
  Engyn::Ref<Engyn::RectTransform> _toastTransform;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::Ref<ButtonClickListener> _clickListener;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> iLocalizationManager;
  std::shared_ptr<ToastMessageManager> _toastMessageManager;
  // It holds the screen this button is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  Engyn::Routine _firstTimeToast;
  bool _firstTimeToastPending = false;
};
