#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/shell/GameType.hpp"
#include "platform/engyn/core/Object.hpp"

// When the player was last reminded of each game type; section "game_type_reminder".
class PlayerGameTypeReminderModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "game_type_reminder";
  static constexpr const char* kLastRemindedKey = "game_type_last_reminded_timestamp";

  // Every game type, in the enumeration's order, 0 when never reminded.
  PlayerGameTypeReminderModel();
  // Reads the section of the player document; a missing entry is 0.
  explicit PlayerGameTypeReminderModel(const Lanternfold::Attributes::AttrDic& dataDic);
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  int64_t GetLastReminded(GameType gameType) const;
  void SetLastReminded(GameType gameType, int64_t timestamp);
  const std::vector<std::pair<GameType, int64_t>>& LastReminded() const { return _lastReminded; }

 private:
  std::vector<std::pair<GameType, int64_t>> _lastReminded;
};
