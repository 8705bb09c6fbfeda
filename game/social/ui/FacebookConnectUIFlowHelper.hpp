#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class IEconomyManager;
class TrackingManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The social login's flow: a player who connected before logs in at once; a first connection
// goes through the connect popup, offered only while a connect reward is configured; after it,
// the reward popup. One copy of its template lives across scene loads.
class FacebookConnectUIFlowHelper : public Engyn::Behaviour, public IFacebookConnectUIFlowHelper {
  ENGYN_TYPE(FacebookConnectUIFlowHelper, (Engyn::Behaviour))
 public:
  static constexpr const char* TemplateName = "FacebookUIFlowHelper";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FacebookConnectUIFlowHelper>& d);

  void ConnectWithUIPopup(FacebookActionSource source) override;
  void DisconnectWithUIPopup(FacebookActionSource source) override;

 protected:
  void OnDestroy() override;

 private:
  void Initialize();
  void OnFirstTimeLogin();
  IGameSocialConnectionController::Callback FirstTimeCallback();

  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<IEconomyManager> _economyManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<TrackingManager> _trackingManager;
  bool _initialized = false;
  bool _subscribed = false;
};
