/*
 * Sets up a root with a game model and its player, and gives tests short ways to feed it JSON
 * tables, a level and a saved rescue. A test first calls Configure, which parses the tables and
 * builds the two managers over them, and then Rescue if it needs a rescue model, since that model
 * is given both managers. The free functions turn model rows into id lists that compare easily.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Random.hpp"

namespace CollectionTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// A root with a game model (and its player) whose configuration holds the given tables, and the
// collection's managers over them, made as the installer makes them.
class World : public ModelTest::RootFixture {
 protected:
  void SetUp() override {
    // The player is bound through a method, so resolving it asks the game for its player at that
    // time instead of fixing one when the binding is made.
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return game->Player(); });
    });
    StartRoot();
    // A fixed seed makes the random draws repeat from run to run. The log is cleared last, so
    // messages from starting the root don't mix with a test's own.
    Engyn::Random::InitState(17);
    host.Log().Clear();
  }

  // The tables as the configuration document's inner dictionary ({"regions": {"regions": [...]}, ...}).
  void Configure(const std::string& regions, const std::string& animals, const std::string& milestones) {
    // Each argument is pasted in as raw JSON, so it must be an array in text form, "[]" for an
    // empty table.
    game->Parse(Json(R"({"regions":{"regions":)" + regions + R"(},"animals":{"animals":)" + animals +
                     R"(},"animal_milestones":{"animal_milestones":)" + milestones + "}}"));
    // The animal manager comes first because the region manager is built on it. A later Configure
    // replaces both, so pointers taken earlier still refer to the old pair.
    animalManager = std::make_shared<AnimalManager>(game->Player(), game->AnimalCollection());
    regionManager = std::make_shared<RegionManager>(game->Player(), game->RegionCollection(), animalManager);
  }

  PlayerModel& Player() { return *game->Player(); }
  void SetLevel(int32_t level) { Player().SetHighestLevelNotCompleted(level); }

  // A rescue model read from a save section, held by the player.
  std::shared_ptr<SavingAnimalModel> Rescue(const std::string& section) {
    auto model = std::make_shared<SavingAnimalModel>(*Json(section)->AsDic(), regionManager, animalManager);
    // The player gets the model before its milestone is updated, so anything that looks up the
    // rescue through the player during the update finds this one.
    PlayerCollectionSection::Of(Player()).SetSavingAnimal(model);
    model->UpdateCurrentAnimalMilestone();
    return model;
  }

  std::vector<std::string> Logged(Engyn::LogType type) { return host.Log().Messages(type); }
  bool LoggedText(Engyn::LogType type, const std::string& text) {
    const auto lines = Logged(type);
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<AnimalManager> animalManager;
  std::shared_ptr<RegionManager> regionManager;
};

// Keeps the order and duplicates of the rows. The `if constexpr` drops the branch that doesn't
// apply, so T needs just the id field that is read for it.
template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) {
    if constexpr (std::is_same_v<T, RegionDataModel>)
      out.push_back(row->RegionId);
    else
      out.push_back(row->AnimalId);
  }
  return out;
}

inline std::vector<std::string> Sorted(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace CollectionTest
