#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/ButtonHudModel.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AchievementModel;
class ButtonClickListener;
class GoalModel;
class IAchievementsFeatureStatus;
class IAchievementsModel;
class IAchievementsTrackingManager;
class PlayerModel;
class ToastMessageManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The achievements side button of the title: its badge counts the achievements with a goal to
// claim, a press opens the achievements screen, and while the player's level is too low a press
// says at which level it unlocks.
class AchievementsButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(AchievementsButtonController, (GameTypeButtonImpl))
 public:
  static constexpr const char* kUnlockToastKey = "toast_message_unlock_at_level";
  static constexpr float kToastDuration = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AchievementsButtonController>& d);

  bool HasNotification() override { return MustDisplayAlertNumber() > 0; }
  bool IsDisplaying() override { return IsButtonDisplaying(); }
  bool IsGameTypeActive() override;
  bool IsGameTypeUnlocked() override;
  bool MustDisplayUnlockAnimation() override;
  void SetMustDisplayUnlockAnimation(bool value) override;
  bool MustDisplayAlertIcon() override { return false; }
  int32_t MustDisplayAlertNumber() override;
  bool MustDisplayNewIcon() override { return false; }

  // The release of a press in any look: the unlock level in a toast while locked.
  void OnClickAchievement();
  // Where the toast sits beside a button of a column in that corner.
  static Engyn::Vector3 ToastOffset(std::optional<ButtonHUDPosition> position);

 protected:
  void InitImpl() override;
  void OnClickImpl() override;
  void OnDestroy() override;

 private:
  void ResolveServices();
  void OnGoalCompleted(const std::shared_ptr<AchievementModel>& achievement, GoalModel& goal);
  void OnGoalClaimed(const std::shared_ptr<AchievementModel>& achievement, GoalModel& goal);

  std::shared_ptr<IAchievementsFeatureStatus> _achievementsFeatureStatus;
  std::shared_ptr<IAchievementsModel> _achievementsModel;
  std::shared_ptr<PlayerModel> _playerModel;
  // The stack holds the title this button is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<IAchievementsTrackingManager> _trackingManager;
  Engyn::Ref<ButtonClickListener> _clickListener;
  std::shared_ptr<ToastMessageManager> _toastManager;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  Engyn::Subscription _goalCompleted;
  Engyn::Subscription _goalClaimed;
  bool _resolved = false;
};
