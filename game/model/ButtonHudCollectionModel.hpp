#pragma once
#include <map>
#include <string>

#include "framework/attributes/AttrList.hpp"
#include "game/model/ButtonHudModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The title screen's columns: the "button_hud" rows by id, the first row of an id kept.
class ButtonHudCollectionModel : public Engyn::Object {
 public:
  explicit ButtonHudCollectionModel(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list);

  const std::map<std::string, ButtonHudModel, std::less<>>& ButtonHudModels() const { return _models; }

 private:
  std::map<std::string, ButtonHudModel, std::less<>> _models;
};
