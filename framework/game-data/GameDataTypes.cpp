/*
 * Enters the engine-visible types of this folder in the registry under one module name.
 */
#include "framework/game-data/GameDataTypes.hpp"

#include "framework/game-data/BaseConfig.hpp"
#include "framework/game-data/BaseGameConfig.hpp"
#include "framework/game-data/BaseGameModel.hpp"
#include "framework/game-data/GameDataLoader.hpp"
#include "framework/game-data/GameDataLoaderInstaller.hpp"

namespace Lanternfold::GameData {

void RegisterGameDataTypes(Engyn::TypeRegistry& registry) {
  constexpr const char* module = "orlath";
  // The template argument is the type being registered, so the collection names itself here. The
  // three configuration types go through this Register, the others through the engine's
  // RegisterType.
  BaseConfigsCollection::Register<BaseConfigsCollection>(registry, module);
  BaseConfigsCollection::Register<BaseConfig>(registry, module);
  BaseConfigsCollection::Register<BaseGameConfig>(registry, module);
  Engyn::RegisterType<BaseGameModel>(registry, module);
  Engyn::RegisterType<GameDataLoader>(registry, module);
  Engyn::RegisterType<GameDataLoaderInstaller>(registry, module);
}

}  // namespace Lanternfold::GameData
