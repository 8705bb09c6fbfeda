#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class ButtonClickListener;
class DailyPuzzleCollection;
class GameModel;
class PlayerModel;
class ToastMessageManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The daily puzzle's button, on the title and on the map: locked until the daily puzzle is
// unlocked (a press then says at which level), its alert mark while today's puzzle waits, and
// pressed it opens the calendar from the screen it is on.
class CalendarButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(CalendarButtonController, (GameTypeButtonImpl))
 public:
  static constexpr const char* NoScreenText =
      "CalendarButton expected to be in MapViewController or MainMenuController. But the current stack is: "
      "{0}";
  static constexpr const char* UnlockToastKey = "toast_message_unlock_at_level";
  static constexpr float kToastDuration = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_imageLock", _imageLock);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClickCalendar", &CalendarButtonController::OnClickCalendar);
  }

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  bool IsGameTypeActive() override { return true; }
  bool IsGameTypeUnlocked() override;
  bool MustDisplayUnlockAnimation() override;
  void SetMustDisplayUnlockAnimation(bool value) override;
  bool MustDisplayAlertIcon() override;
  int32_t MustDisplayAlertNumber() override { return 0; }
  bool MustDisplayNewIcon() override { return false; }

  // The locked button's release: the level that unlocks it, in a toast under the lock.
  void OnClickCalendar();

  // The services the button is given where it starts (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CalendarButtonController>& d);

 protected:
  void InitImpl() override;
  void OnClickImpl() override;

 private:
  void ResolveModels();

  Engyn::Ref<Engyn::Image> _imageLock;
  std::shared_ptr<DailyPuzzleCollection> _dailyPuzzles;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<ToastMessageManager> _toastManager;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::Ref<ButtonClickListener> _clickListener;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> iLocalizationManager;
  // It holds the screen this button is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
