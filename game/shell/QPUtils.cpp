#include "game/shell/QPUtils.hpp"

#include <array>

#include "framework/base/Format.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {}  // namespace

int32_t QPUtils::StringParameters(std::string_view pattern) {
  // Escaped braces go first, as a left-to-right replacement of "{{" and "}}" would take them.
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
      ++i;
      continue;
    }
    text += pattern[i];
  }
  // Then every "{digits" followed by anything up to the next "}".
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j == i + 1) continue;
    size_t close = text.find('}', j);
    if (close == std::string::npos) continue;
    // The format part may not hold another "}" (it cannot: the search stops at the first one).
    ++count;
    i = close;
  }
  return count;
}

std::string QPUtils::GetScreenShotPath(bool fullPath) {
  auto player = RootServices::TryResolve<PlayerModel>();
  std::string name =
      Lanternfold::Utils::Format(KScreenShotFileName, player ? player->Profile.ScreenShotIndex() : 0);
  if (!fullPath) return name;
  return Lanternfold::IO::PathsManager::Combine(Lanternfold::IO::PathsManager::AppPersistentDataPath(), name);
}

void QPUtils::DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX, float deltaY,
                                       float deltaZ) {
  Engyn::Vector3 p = transform.LocalPosition();
  transform.SetLocalPosition({p.x + deltaX, p.y + deltaY, p.z + deltaZ});
}
