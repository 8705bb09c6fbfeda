#pragma once
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A pack (one-time or not): picture, title, price, its discount with the old price, the no-ads
// badge and its reward widgets.
class PackOfferCell : public BaseStoreCellView {
  ENGYN_TYPE(PackOfferCell, (BaseStoreCellView))
 public:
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
    v("_titleText", _titleText);
  }

  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::PACK; }
  void SetupItem() override;

  // The price before the discount, in the product's own price style (computed in float).
  static std::string OldPrice(const ProductData& product, int32_t discountPercentage);

  const Engyn::Ref<Engyn::TextLabel>& OldPriceValue() const { return _oldPriceValue; }
  const Engyn::Ref<Engyn::SceneObject>& DiscountBadge() const { return _discountBadge; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DiscountValue() const { return _discountValue; }

 private:
  Engyn::Ref<Engyn::SceneObject> _discountBadge;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _discountValue;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::SceneObject> _noAds;
  Engyn::Ref<Engyn::SceneObject> _oldPriceContainer;
  Engyn::Ref<Engyn::TextLabel> _oldPriceValue;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
};
