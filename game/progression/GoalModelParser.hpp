#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "game/progression/GoalModel.hpp"

class ConfigModel;

// Reads and writes one saved goal state {"id", "completed", "claimed", "repetitions_validated"}; a
// state whose id the configuration's goals do not define reads as none.
class GoalModelParser : public Engyn::Object,
                        public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<GoalModel>>,
                        public Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<GoalModel>> {
 public:
  explicit GoalModelParser(std::shared_ptr<ConfigModel> config) : _config(std::move(config)) {}

  std::shared_ptr<GoalModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const std::shared_ptr<GoalModel>& goal) override;

 private:
  std::shared_ptr<ConfigModel> _config;
};
