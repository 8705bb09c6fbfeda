/*
 * Fills two maps keyed by row id, one of title-screen columns and one of side button pictures. A
 * null list leaves its map empty.
 */
#include "game/model/ButtonHudCollectionModel.hpp"

#include "game/model/ConfigTables.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"

ButtonHudCollectionModel::ButtonHudCollectionModel(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list) {
  if (!list) return;
  for (const auto& row : ConfigTables::Rows(*list)) {
    auto model = ButtonHudModel::Parse(*row);
    // The key is copied into the new entry before the model is moved; for an id already present
    // nothing is inserted.
    _models.try_emplace(model.Id, std::move(model));
  }
}

MainScreenButtonCollectionModel::MainScreenButtonCollectionModel(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list) {
  if (!list) return;
  for (const auto& row : ConfigTables::Rows(*list)) {
    auto model = MainScreenButtonModel::Parse(*row);
    _models.try_emplace(model.Id, std::move(model));
  }
}

const MainScreenButtonModel* MainScreenButtonCollectionModel::GetButtonModel(std::string_view id) const {
  auto it = _models.find(id);
  // Points into the map, so it must not outlive this collection.
  return it == _models.end() ? nullptr : &it->second;
}
