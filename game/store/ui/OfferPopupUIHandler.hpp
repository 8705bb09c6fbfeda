#pragma once
#include <memory>
#include <string>

#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class OfferManager;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The scene component that shows the offers' popups by itself, once per offer started in this
// run, made from its template at start-up and kept across scene loads. Until the offers are
// installed no offer runs, so it never displays.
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

 protected:
  void Initialize();
  // The product id of the presented offer; none runs yet.
  virtual std::string PresentedOfferId() const { return {}; }

 private:
  bool _initialized = false;
  std::string _lastOfferShown;
  std::shared_ptr<OfferManager> _offerManager;
  std::string _offerToShow;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
};
