/*
 * Finds players by a linear scan that passes over null entries.
 */
#include "framework/social-framework/SocialPlayerList.hpp"

namespace Lanternfold::Social {

std::shared_ptr<SocialPlayer> SocialPlayerList::Get(std::string_view uid) const {
  for (const auto& player : _list)
    if (player && player->Uid() == uid) return player;
  return nullptr;
}

}  // namespace Lanternfold::Social
