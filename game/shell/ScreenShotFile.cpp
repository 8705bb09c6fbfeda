#include "game/shell/ScreenShotFile.hpp"

#include "framework/base/Format.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

std::string ScreenShotFile::GetScreenShotPath(bool fullPath) {
  // Looked up: a static helper the screens call, with no object the container could fill.
  auto player = RootServices::TryResolve<PlayerModel>();
  std::string name =
      Lanternfold::Utils::Format(KScreenShotFileName, player ? player->Profile.ScreenShotIndex() : 0);
  if (!fullPath) return name;
  return Lanternfold::IO::PathsManager::Combine(Lanternfold::IO::PathsManager::AppPersistentDataPath(), name);
}
