#pragma once
#include <map>
#include <string>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "game/model/ButtonHudModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The side buttons' backgrounds: the "mainscreen_buttons" rows by id, the first row of an id kept.
class MainScreenButtonCollectionModel : public Engyn::Object {
 public:
  explicit MainScreenButtonCollectionModel(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list);

  // The model of a button id, or none.
  const MainScreenButtonModel* GetButtonModel(std::string_view id) const;
  const std::map<std::string, MainScreenButtonModel, std::less<>>& ButtonModels() const { return _models; }

 private:
  std::map<std::string, MainScreenButtonModel, std::less<>> _models;
};
