#pragma once
#include <memory>
#include <string>

#include "framework/gui/UIStackController.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class OfferManager;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The scene component that shows the offers' popups by itself, once per offer started in this
// run, made from its template at start-up and kept across scene loads. What it remembers (the
// offer due, the last one shown) lives in memory only.
class OfferPopupUIHandler : public Engyn::Behaviour {
  ENGYN_TYPE(OfferPopupUIHandler, (Engyn::Behaviour))
 public:
  using ShopOpeningSource = StorePopupController::ShopOpeningSource;
  static constexpr const char* TemplateName = "OfferPopupUIHandler";

  // Only while the session is online, an offer runs, and the presented offer is the one due
  // and not the last one shown.
  virtual bool CanDisplayPopup();
  // The pushed offer popup, set up with the source; none when it may not display.
  virtual Engyn::Ref<StorePopupController> DisplayPopup(ShopOpeningSource openingSource);

  const std::string& OfferToShow() const { return _offerToShow; }
  const std::string& LastOfferShown() const { return _lastOfferShown; }

 protected:
  // Listens from its first frame: an offer may start before anything asks for its popup.
  void Start() override { Initialize(); }
  // The first call that finds the offer manager resolves the services and listens to the
  // offers; later calls do nothing.
  void Initialize();
  // The product id of the presented offer; empty when none runs.
  virtual std::string PresentedOfferId() const;

 private:
  bool _initialized = false;
  std::string _lastOfferShown;
  std::shared_ptr<OfferManager> _offerManager;
  std::string _offerToShow;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  // The bound stack when there is one; else the loaded scenes' main stack at each display, as
  // the handler outlives the scenes.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Subscription _started;
  Engyn::Subscription _stopped;
};
