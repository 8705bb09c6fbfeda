#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

class SubscriptionsManager;

// A subscriber's daily reward: what it holds (the wheel tickets among it), at most four rewards
// shown; the claim runs the close action, which grants it.
class SubscriptionsDailyRewardPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(SubscriptionsDailyRewardPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "SubscriptionsDailyRewardPopup";
  static constexpr int MaxShownRewards = 4;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rewardWidgetPrefab", _rewardWidgetPrefab);
    v("_rewardsContainer", _rewardsContainer);
    v("_claimButton", _claimButton);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SubscriptionsDailyRewardPopup>& d);

  static Engyn::Ref<SubscriptionsDailyRewardPopup> LoadPrefab();

  void Init(std::function<void()> onClose);
  // Refills the container from the manager's shown reward, stopping at four widgets.
  void UpdateRewardsData();
  // Once: a second tap while the popup hides claims nothing more.
  void OnPressClaim();
  void Close() override { OnPressClaim(); }

  const std::vector<Engyn::Ref<SimpleResourceWidget>>& Widgets() const { return _widgets; }
  const Engyn::Ref<Engyn::Button>& ClaimButton() const { return _claimButton; }

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  std::function<void()> _onClose;
  Engyn::Ref<SimpleResourceWidget> _rewardWidgetPrefab;
  Engyn::Ref<Engyn::RectTransform> _rewardsContainer;
  Engyn::Ref<Engyn::Button> _claimButton;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  std::vector<Engyn::Ref<SimpleResourceWidget>> _widgets;
  bool _claimed = false;
};
