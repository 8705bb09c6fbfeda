#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "framework/dependency/Services.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/tutorials/TriggeredTutorialType.hpp"

namespace Mossglyphs::Testing {

// A returning player's save: every board tutorial recorded as done, so a run that is not about
// them opens its boards without a step holding the level (the top bar hidden, the close refused).
// Call it on the booted game before the board opens: the board reads the list when it starts.
// False when there is no player yet.
inline bool RecordBoardTutorialsDone() {
  auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
  if (!player) return false;
  auto& done = player->Profile.TriggeredTutorialsCompleted();
  for (const auto& entry : Lanternfold::Utils::EnumUtils<TriggeredTutorialType>::Entries()) {
    const std::string name(entry.Name);
    if (std::find(done.begin(), done.end(), name) == done.end()) done.push_back(name);
  }
  return true;
}

}  // namespace Mossglyphs::Testing
