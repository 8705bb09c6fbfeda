/*
 * Declares the cell for plain store items. Fields ties the template's references to the members,
 * SetupItem writes the current product into them, and StoreDataType tells the list which rows the
 * view may serve.
 */
#pragma once
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A plain store item: picture, title, description, badges and price.
class StoreItemCell : public BaseStoreCellView {
  ENGYN_TYPE(StoreItemCell, (BaseStoreCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_bestValue", _bestValue);
    v("_descriptionText", _descriptionText);
    v("_hotDeal", _hotDeal);
    v("_image", _image);
    v("_priceText", _priceText);
    v("_titleText", _titleText);
  }

  // StoreScrollList compares this with a row's kind before it reuses the view, so it has to agree
  // with the kind whose template carries this cell.
  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::STORE_ITEM; }
  void SetupItem() override;

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& TitleText() const { return _titleText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& DescriptionText() const {
    return _descriptionText;
  }
  const Engyn::Ref<Engyn::TextLabel>& PriceText() const { return _priceText; }
  const Engyn::Ref<Engyn::SceneObject>& HotDeal() const { return _hotDeal; }
  const Engyn::Ref<Engyn::SceneObject>& BestValue() const { return _bestValue; }

 private:
  // SetupItem tests both badges and the description before using them, so a template may leave
  // those three unset.
  Engyn::Ref<Engyn::SceneObject> _bestValue;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<Engyn::SceneObject> _hotDeal;
  Engyn::Ref<Engyn::Image> _image;
  Engyn::Ref<Engyn::TextLabel> _priceText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
};
