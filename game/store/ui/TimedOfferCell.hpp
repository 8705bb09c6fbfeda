#pragma once
#include <cstdint>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"
#include "game/store/ui/OfferCountdown.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A running timed offer in the store list: picture, title, price, its discount with the old
// price, the no-ads badge, its rewards and the countdown to its end. At the end the purchase
// is off and the list is asked to rebuild, once.
class TimedOfferCell : public BaseStoreCellView {
  ENGYN_TYPE(TimedOfferCell, (BaseStoreCellView))
 public:
  // The reward grid's extra left padding beside the no-ads badge.
  static constexpr int kNoAdsPadding = 40;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_discountBadge", _discountBadge);
    v("_discountValue", _discountValue);
    v("_image", _image);
    v("_noAds", _noAds);
    v("_oldPriceContainer", _oldPriceContainer);
    v("_oldPriceValue", _oldPriceValue);
    v("_priceText", _priceText);
    v("_timeLeftCounter", _timeLeftCounter);
    v("_title", _title);
  }

  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::TIMED; }
  void SetupItem() override;

  int64_t EndTimeStamp() const { return _endTimeStamp; }
  const Engyn::Ref<Engyn::SceneObject>& DiscountBadge() const { return _discountBadge; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DiscountValue() const { return _discountValue; }
  const Engyn::Ref<Engyn::SceneObject>& OldPriceContainer() const { return _oldPriceContainer; }
  const Engyn::Ref<Engyn::TextLabel>& OldPriceValue() const { return _oldPriceValue; }
  const Engyn::Ref<Engyn::SceneObject>& NoAds() const { return _noAds; }
  const Engyn::Ref<CounterComponent>& TimeLeftCounter() const { return _timeLeftCounter; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCountdownEnded();

  Engyn::Ref<Engyn::SceneObject> _discountBadge;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _discountValue;
  int64_t _endTimeStamp = 0;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::SceneObject> _noAds;
  Engyn::Ref<Engyn::SceneObject> _oldPriceContainer;
  Engyn::Ref<Engyn::TextLabel> _oldPriceValue;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  Engyn::Ref<CounterComponent> _timeLeftCounter;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _title;
  OfferCountdown _countdown;
  bool _hasTimedData = false;
};
