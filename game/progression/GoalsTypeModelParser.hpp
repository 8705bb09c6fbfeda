#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/progression/GoalsTypeModel.hpp"

// Reads the "goals" table into its goal types.
class GoalsTypeModelParser : public Engyn::Object,
                             public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GoalsTypeModel>> {
 public:
  std::shared_ptr<GoalsTypeModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override {
    return std::make_shared<GoalsTypeModel>(data);
  }
};
