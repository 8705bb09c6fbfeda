/*
 * Declares the popup's scene references, its runtime state and read-only access to both. The scene
 * references are passed to a visitor by name, while the offer, its visuals and the reward widgets
 * are filled when Start runs. Buyers' listeners attach to the event from IStorePurchaser, and
 * OnBuy raises it with the stored product. _hasOffer guards that product: until it is set,
 * TimedOffer gives null and OnBuy does nothing.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/TextUiAssetController.hpp"
#include "game/store/ProductData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"
#include "game/store/ui/IStorePurchaser.hpp"
#include "game/store/ui/OfferCountdown.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The declaration is enough here, since the class holds the manager only through a shared_ptr.
class OfferManager;

// The buyer of the offer popup: shows the presented timed offer with its visuals (by the offer's
// id, else "default", else none at all), its price, rewards and the countdown to its end, which
// closes the popup.
class TimedOfferPopup : public Engyn::Behaviour, public IStorePurchaser {
  ENGYN_TYPE(TimedOfferPopup, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    // The base class's fields go first. The list below names only the references set from outside;
    // state the popup builds itself, such as _resourceWidgets, _timedOffer and _countdown, is left
    // out.
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_downloadableUiAssetControllers", _downloadableUiAssetControllers);
    v("_imageHighlight", _imageHighlight);
    v("_offerIconUiAssetController", _offerIconUiAssetController);
    v("_popupController", _popupController);
    v("_priceText", _priceText);
    v("_rewardTemplate", _rewardTemplate);
    v("_rewardsContainer", _rewardsContainer);
    v("_sparks", _sparks);
    v("_subtitleUiAssetController", _subtitleUiAssetController);
    v("_timeLeftCounter", _timeLeftCounter);
    v("_titleText", _titleText);
    v("_titleUiAssetController", _titleUiAssetController);
  }
  template <class M>
  static void Methods(M& m) {
    // Makes OnBuy reachable by its name, so renaming the method means changing the string and
    // whatever refers to it.
    m("OnBuy", &TimedOfferPopup::OnBuy);
  }

  Engyn::Event<const ProductData&>& OnPurchaseSelected() override { return _onPurchaseSelected; }
  // The buy button: the shown offer's product to whoever listens.
  void OnBuy();
  // The icon's picture is there: its light and sparks as the visuals ask.
  void OnIconLoaded();

  // None before the popup has shown an offer.
  const ProductData* TimedOffer() const { return _hasOffer ? &_timedOffer : nullptr; }
  // Null until Start has found an offer; from then on an object, though an empty one if no visuals
  // were found.
  const std::shared_ptr<TimedOfferPopupDisplayData>& PopupDisplayData() const { return _popupDisplayData; }
  // Can include hidden widgets, since SetupRewards switches spare ones off without removing them;
  // the size is not the number of rewards shown.
  const std::vector<Engyn::Ref<SimpleResourceWidget>>& ResourceWidgets() const { return _resourceWidgets; }
  const std::vector<Engyn::Ref<DownloadableUiAssetController>>& Decorations() const {
    return _downloadableUiAssetControllers;
  }
  const Engyn::Ref<CounterComponent>& TimeLeftCounter() const { return _timeLeftCounter; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& TitleText() const { return _titleText; }
  const Engyn::Ref<Engyn::TextLabel>& PriceText() const { return _priceText; }
  const Engyn::Ref<Engyn::SceneObject>& ImageHighlight() const { return _imageHighlight; }
  const Engyn::Ref<Engyn::SceneObject>& Sparks() const { return _sparks; }
  const Engyn::Ref<DownloadableUiAssetController>& OfferIcon() const { return _offerIconUiAssetController; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Reads _timedOffer and dereferences _popupDisplayData, so both must be set before the call. The
  // `class` keyword in the parameter declares the type without an include.
  void SetupItem(const class TimedOfferItemDisplayData& display);
  void SetupRewards(const class TimedOfferItemDisplayData& display);
  // Does nothing without a controller or while the object is inactive; otherwise the closing is
  // left to a coroutine.
  void OnCountdownEnded();
  bool PopupSettled() const;
  Engyn::Routine CloseWhenSettled();

  // Grows when an offer has more rewards than widgets and does not shrink.
  std::vector<Engyn::Ref<SimpleResourceWidget>> _resourceWidgets;
  Engyn::Ref<Engyn::Image> _backgroundImage;
  // Matched by index with the visuals' DecorationList; empty references are passed over, but still
  // use up their index.
  std::vector<Engyn::Ref<DownloadableUiAssetController>> _downloadableUiAssetControllers;
  Engyn::Ref<Engyn::SceneObject> _imageHighlight;
  Engyn::Ref<DownloadableUiAssetController> _offerIconUiAssetController;
  std::shared_ptr<OfferManager> _offerManager;
  // What the countdown's end closes; it is tested again after each wait, as it may disappear
  // meanwhile.
  Engyn::Ref<StorePopupController> _popupController;
  std::shared_ptr<TimedOfferPopupDisplayData> _popupDisplayData;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  Engyn::Ref<SimpleResourceWidget> _rewardTemplate;
  Engyn::Ref<Engyn::RectTransform> _rewardsContainer;
  Engyn::Ref<Engyn::SceneObject> _sparks;
  Engyn::Ref<TextUiAssetController> _subtitleUiAssetController;
  // Holds an offer only once _hasOffer is true.
  ProductData _timedOffer;
  Engyn::Ref<CounterComponent> _timeLeftCounter;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<TextUiAssetController> _titleUiAssetController;
  Engyn::Event<const ProductData&> _onPurchaseSelected;
  OfferCountdown _countdown;
  // Set together with _timedOffer and not cleared afterwards, so the offer stays readable after
  // the countdown ends.
  bool _hasOffer = false;
};
