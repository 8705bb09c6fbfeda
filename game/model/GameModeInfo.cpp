/*
 * Looks up the lose text's key in a static table, so the returned reference stays valid between
 * calls.
 */
#include "game/model/GameModeInfo.hpp"

#include <map>

const std::string& GameModeInfo::GetLoseTid(LevelType type) {
  static const std::map<LevelType, std::string> loseTids{
      {LevelType::NORMAL, "tries_mode_lose_description"},
      {LevelType::BOMB, "bomb_mode_lose_description"},
  };
  auto it = loseTids.find(type);
  return it != loseTids.end() ? it->second : loseTids.at(LevelType::NORMAL);
}
