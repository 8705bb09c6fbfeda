/*
 * Shows a section title in the store list by giving the cell data's Title to the label as a text
 * key.
 */
#pragma once
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"

// A section's title row.
class TitleCell : public BaseStoreCellView {
  ENGYN_TYPE(TitleCell, (BaseStoreCellView))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
  }

  StoreListData::DataType StoreDataType() const override { return StoreListData::DataType::TITLE; }
  // Without a label the cell stays as it is and nothing fails.
  void SetupItem() override {
    if (_titleText) _titleText->SetTextKey(_data.Title);
  }

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& TitleText() const { return _titleText; }

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
};
