/*
 * Builds the animal and region managers from the game model and keeps their tables current. Each
 * factory passes in the tables as they stand, then listens to the configuration parse to replace
 * them. The region manager also needs the animal manager, which it resolves from the container.
 */
#include "game/installers/CollectionServices.hpp"

#include "game/collection/AnimalManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Attributes::AttrDic;

std::shared_ptr<AnimalManager> MakeAnimalManager(Lanternfold::Dependency::IResolutionContainer& container) {
  std::shared_ptr<GameModel> game = container.Resolve<GameModel>();
  // With no game there is no player, no table and no parse to listen to, but callers still get a
  // manager.
  if (!game) return std::make_shared<AnimalManager>(std::weak_ptr<PlayerModel>(), nullptr);
  auto manager = std::make_shared<AnimalManager>(game->Player(), game->AnimalCollection());
  // The game holds the listener, so a strong pointer to the game inside it would be a cycle, and
  // one to the manager would prolong its life.
  std::weak_ptr<AnimalManager> weakManager = manager;
  std::weak_ptr<GameModel> weakGame = game;
  game->ParsingConfig().Add([weakManager, weakGame](const AttrDic&) {
    auto m = weakManager.lock();
    auto g = weakGame.lock();
    if (m && g) m->SetAnimalCollection(g->AnimalCollection());
  });
  return manager;
}

std::shared_ptr<RegionManager> MakeRegionManager(Lanternfold::Dependency::IResolutionContainer& container) {
  std::shared_ptr<GameModel> game = container.Resolve<GameModel>();
  std::shared_ptr<AnimalManager> animals = container.Resolve<AnimalManager>();
  if (!game) return std::make_shared<RegionManager>(std::weak_ptr<PlayerModel>(), nullptr, animals);
  auto manager = std::make_shared<RegionManager>(game->Player(), game->RegionCollection(), animals);
  std::weak_ptr<RegionManager> weakManager = manager;
  std::weak_ptr<GameModel> weakGame = game;
  game->ParsingConfig().Add([weakManager, weakGame](const AttrDic&) {
    auto m = weakManager.lock();
    auto g = weakGame.lock();
    // Skipped if either object has gone by the time the parse fires.
    if (m && g) m->SetRegionCollection(g->RegionCollection());
  });
  return manager;
}
