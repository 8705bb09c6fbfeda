/*
 * Declares the toast controller that turns a daily goal message into texts, a bar position and
 * canvas orders. Fields hands the view parts to a visitor under their member names, and Init has
 * to run with a message of the right kind before OnAppeared or OnClose has any effect.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/GameNotificationMessageController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class DailyGoalGameNotificationMessage;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The daily goal's toast: title, "progress of target" and the bar filling from the step before.
class DailyGoalGameNotificationMessageController : public GameNotificationMessageController {
  ENGYN_TYPE(DailyGoalGameNotificationMessageController, (GameNotificationMessageController))
 public:
  static constexpr const char* DAILY_GOAL_PROGRESS_TEXT = "daily_goal_progress_text";
  static constexpr const char* DAILY_GOAL_TITLE_TEXT = "daily_goal_title_text";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textTitle", _textTitle);
    v("_textProgress", _textProgress);
    v("_rectProgress", _rectProgress);
    v("_canvasBox", _canvasBox);
    v("_rendererLightRun", _rendererLightRun);
    v("_rendererParticle", _rendererParticle);
    v("_rendererLightRunProgress", _rendererLightRunProgress);
    v("_rendererGlowProgress", _rendererGlowProgress);
    v("_rendererCoverGlow", _rendererCoverGlow);
    v("_director", _director);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DailyGoalGameNotificationMessageController>& d);

  // Init also uses this in its log text, as the kind that was expected.
  MessageType Type() const override { return MessageType::DailyGoal; }
  void Init(const std::shared_ptr<GameNotificationMessage>& message) override;
  void OnClose() override;
  void OnAppeared() override;

  bool IsCompleted() const { return _isCompleted; }

 private:
  void UpdateSortingOrder();

  // Set by the cast in Init and null after a failed one, which is what OnAppeared and OnClose test
  // first.
  std::shared_ptr<DailyGoalGameNotificationMessage> _dailyGoalMessage;
  Engyn::Ref<Engyn::TextLabel> _textTitle;
  Engyn::Ref<Engyn::TextLabel> _textProgress;
  Engyn::Ref<Engyn::RectTransform> _rectProgress;
  Engyn::Ref<Engyn::Canvas> _canvasBox;
  // This and the four below are canvases despite their names; only their sorting order is set,
  // each after a null check.
  Engyn::Ref<Engyn::Canvas> _rendererLightRun;
  Engyn::Ref<Engyn::Canvas> _rendererParticle;
  Engyn::Ref<Engyn::Canvas> _rendererLightRunProgress;
  Engyn::Ref<Engyn::Canvas> _rendererGlowProgress;
  Engyn::Ref<Engyn::Canvas> _rendererCoverGlow;
  Engyn::Ref<Engyn::Director> _director;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalization;
  // Fixed in Init from the counts at that time; OnAppeared does not recount before it chooses the
  // completion group.
  bool _isCompleted = false;
};
