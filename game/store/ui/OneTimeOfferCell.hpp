/*
 * Ties the widgets of a one-time offer's template to the common store cell: the base class brings
 * the product data and the helpers that write title, price and picture, and this class says which
 * widgets they write to.
 */
#pragma once
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A one-time offer: picture, title, price, the no-ads badge and its reward widgets.
class OneTimeOfferCell : public BaseStoreCellView {
  ENGYN_TYPE(OneTimeOfferCell, (BaseStoreCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_image", _image);
    v("_noAds", _noAds);
    v("_priceText", _priceText);
    v("_titleText", _titleText);
  }

  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::ONE_TIME; }
  void SetupItem() override;

  const Engyn::Ref<Engyn::SceneObject>& NoAds() const { return _noAds; }

 private:
  Engyn::Ref<Engyn::Image> _image;
  // Optional; switched on or off with each set-up, so a reused cell does not keep the last offer's
  // badge.
  Engyn::Ref<Engyn::SceneObject> _noAds;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
};
