#pragma once
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/ads-notifications/ui/RemoveAdsTemporarilyController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The time left of a temporary ad removal, shown while some is left. It hosts the row's
// RemoveAdsTemporarilyController: what that earns is credited here, as nothing else listens.
class NoAdsTimerWidget : public Engyn::Behaviour {
  ENGYN_TYPE(NoAdsTimerWidget, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_timerText", _timerText);
    v("_removeAds", _removeAds);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnAppear", &NoAdsTimerWidget::OnAppear);
  }

  // Bound to the appearance of the panel that holds it; subscribes the first time.
  void OnAppear();
  void UpdateTimer();
  // The services the timer is given at its first appearance (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<NoAdsTimerWidget>& d);

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void CreditRemovedAds(const ResourcePool& pool, const std::string& origin);

  Engyn::Ref<Engyn::TextLabel> _timerText;
  Engyn::Ref<RemoveAdsTemporarilyController> _removeAds;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  Engyn::Subscription _modified;
  Engyn::Subscription _removeAdsReward;
  Lanternfold::AppEvents::AppEventsHook _restart;
};
