/*
 * Declares the popup that stands between a player's first connect request and the social login.
 * The opener loads the template, calls Init with the source of the request and pushes the popup;
 * Connect later passes that source on to the login.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IEconomyManager;
class IGameSocialConnectionController;

// Offers the first social connection with its reward ("+" and the gold).
class FacebookConnectPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(FacebookConnectPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "FacebookConnectPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_coinAmountText", _coinAmountText);
  }
  // Connect and Close are published by name for the scene's buttons; this class adds no listeners
  // to them itself.
  template <class M>
  static void Methods(M& m) {
    m("Connect", &FacebookConnectPopupController::Connect);
    m("Close", &FacebookConnectPopupController::Close);
  }

  // None when the resource is missing or carries no controller.
  static Engyn::Ref<FacebookConnectPopupController> LoadTemplate();
  // Must run before Connect, or the login is reported with the Unknown source.
  void Init(FacebookActionSource source) { _openSource = source; }
  void Connect();
  // Plays the button sound before the base class closes the popup, also when Connect calls it.
  void Close() override;

  FacebookActionSource OpenSource() const { return _openSource; }
  const Engyn::Ref<Engyn::TextLabel>& CoinAmountText() const { return _coinAmountText; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FacebookConnectPopupController>& d);

 protected:
  void OnStart() override;

 private:
  // May be unset; OnStart then skips the amount.
  Engyn::Ref<Engyn::TextLabel> _coinAmountText;
  FacebookActionSource _openSource = FacebookActionSource::Unknown;
  // Injected in OnStart and only asked for the reward text; giving the reward is not done here.
  std::shared_ptr<IEconomyManager> _economyManager;
  // Null when no controller is registered; Connect then skips the login.
  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
};
