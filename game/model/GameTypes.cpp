#include "game/model/GameTypes.hpp"

#include "game/model/GameModelDefaultsInstaller.hpp"
#include "platform/engyn/core/Reflection.hpp"

void RegisterGameTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameModelDefaultsInstaller>(registry, "game");
}
