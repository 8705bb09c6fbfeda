#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Ref.hpp"

class RewardPopupResourceWidget;
class StoreModel;

// The reward feedback popup: one line per resource of a reward, each rising and fading in turn;
// the popup closes itself when the last line has gone, and then runs the caller's close action.
class RewardInstantPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RewardInstantPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "RewardFeedbackPopup";
  static constexpr float FirstLineDelay = 0.25f;
  static constexpr float LineInterval = 0.5f;
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float RiseSeconds = 0.5f;
  static constexpr float EmptyHideDelay = 0.25f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_widgetTemplate", _widgetTemplate);
  }

  // The template of the built-in resources; none when missing or not a template.
  static Engyn::Ref<RewardInstantPopupController> LoadTemplate();

  void Init(const ResourcePool& reward, std::function<void()> onClose);
  // The store's reward for the product; without one the popup closes at once.
  void Init(const std::string& storeId, std::function<void()> onClose);

  const std::vector<Engyn::Ref<RewardPopupResourceWidget>>& Widgets() const { return _widgets; }

 protected:
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

 private:
  void StartAnimation();
  void OnLineDone(const Engyn::Ref<RewardPopupResourceWidget>& widget);
  // Hides now when shown; a popup still appearing hides as soon as it has appeared, so the
  // close action runs even when the reward is empty or unknown.
  void HideSelf();
  void KillTweens();

  Engyn::Ref<RewardPopupResourceWidget> _widgetTemplate;
  std::vector<Engyn::Ref<RewardPopupResourceWidget>> _widgets;
  std::vector<std::shared_ptr<Engyn::tween::Tween>> _tweens;
  std::function<void()> _onClose;
  bool _hideWhenShown = false;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RewardInstantPopupController>& d);

 private:
  std::shared_ptr<StoreModel> _store;
};
