/*
 * Declares the toast view for achievement messages. The scene template supplies the two images
 * through Fields, the injector supplies the services, and Init supplies the achievement; OnPress
 * then works from these three sources. Images and services may each be absent, so the code that
 * calls into them checks first.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/shell/ui/GameNotificationMessageController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// A completed achievement goal: its picture and tier; tapped, it opens the achievements list,
// leaving the board (after asking) first.
class IAchievementsModel;
class IAchievementsTrackingManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

class AchievementGameNotificationMessageController : public GameNotificationMessageController {
  ENGYN_TYPE(AchievementGameNotificationMessageController, (GameNotificationMessageController))
 public:
  static constexpr const char* kDefaultIconName = "achievement_default_icon";
  static constexpr const char* kCompletedKey = "tid_game_notification_achievement_completed";
  static constexpr const char* kCloseSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    // The base fields are visited first; without this call the fields inherited from the base
    // would not be read for this view.
    Super::Fields(v);
    v("_achievementDefaultIcon", _achievementDefaultIcon);
    v("_achievementIcon", _achievementIcon);
  }

  // Also used by Init to name the expected kind when it logs a message of the wrong one.
  MessageType Type() const override { return MessageType::Achievement; }
  void Init(const std::shared_ptr<GameNotificationMessage>& message) override;
  void OnPress() override;

  const std::shared_ptr<AchievementModel>& Achievement() const { return _achievement; }
  const Engyn::Ref<Engyn::Image>& DefaultIcon() const { return _achievementDefaultIcon; }
  const Engyn::Ref<Engyn::Image>& Icon() const { return _achievementIcon; }
  // The services the view is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AchievementGameNotificationMessageController>& d);

 private:
  // Runs from the confirmation's callback and expects the popup and the board to be the two top
  // entries of the stack.
  void CheckAndOpenAchievements();
  void OpenAchievements();

  Engyn::Ref<Engyn::Image> _achievementDefaultIcon;
  Engyn::Ref<Engyn::Image> _achievementIcon;
  // Null until Init accepts a message. Picture callbacks compare against it to tell whether they
  // still belong to the achievement on show.
  std::shared_ptr<AchievementModel> _achievement;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<IAchievementsModel> _achievements;
  std::shared_ptr<IAchievementsTrackingManager> _tracking;
};
