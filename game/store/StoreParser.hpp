#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/StoreModel.hpp"

// Fills the store model it was given from the "store_v312" table, in place.
class StoreParser : public Engyn::Object,
                    public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<StoreModel>> {
 public:
  explicit StoreParser(std::shared_ptr<StoreModel> model) : _model(std::move(model)) {}

  std::shared_ptr<StoreModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override {
    if (_model) _model->SetTable(data);
    return _model;
  }

 private:
  std::shared_ptr<StoreModel> _model;
};
