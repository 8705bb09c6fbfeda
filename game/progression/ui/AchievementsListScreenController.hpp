#pragma once
#include <memory>
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/progression/ui/AchievementsListController.hpp"

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AchievementModel;
class GoalModel;
class IAchievementsModel;
class PlayerModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The achievements screen: the list of the active achievements, a header counting the goals
// claimed of all goals, and, the first time ever it starts, the achievements tutorial popup.
class AchievementsListScreenController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AchievementsListScreenController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kTemplateName = "AchievementsScreen";
  static constexpr const char* kCounterFormat = "{0}/{1}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_achievementsListController", _achievementsListController);
    v("_completedCountText", _completedCountText);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &AchievementsListScreenController::Close);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AchievementsListScreenController>& d);

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<AchievementsListScreenController> LoadPrefab();
  void Init(std::shared_ptr<IAchievementsModel> achievementsModel);
  void UpdateGoalsCouter();
  // Plays "btn_close", then closes.
  void Close() override;

  const std::shared_ptr<IAchievementsModel>& Model() const { return _achievementsModel; }
  const Engyn::Ref<AchievementsListController>& List() const { return _achievementsListController; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& CounterText() const {
    return _completedCountText;
  }

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void OnGoalClaimed(const std::shared_ptr<AchievementModel>& achievement, GoalModel& goal);
  void ShowTutorialPopup();

  Engyn::Ref<AchievementsListController> _achievementsListController;
  std::shared_ptr<IAchievementsModel> _achievementsModel;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _completedCountText;
  Engyn::Subscription _goalClaimed;
  std::shared_ptr<PlayerModel> _playerModel;
  // The stack holds this screen.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
