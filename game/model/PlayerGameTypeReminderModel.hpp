#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/GameType.hpp"
#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

class GameTypeReminderModel;
class PlayerModel;

// When the player was last reminded of each game type (section "game_type_reminder"), and whether
// a game type's reminder is due. Registered by the game model's installer.
class PlayerGameTypeReminderModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "game_type_reminder";
  static constexpr const char* kLastRemindedKey = "game_type_last_reminded_timestamp";

  // Every game type, in the enumeration's order, 0 when never reminded.
  PlayerGameTypeReminderModel();
  // Reads the section of the player document; a missing section or entry is 0.
  explicit PlayerGameTypeReminderModel(const Lanternfold::Attributes::AttrDic& dataDic);
  // Writes all four game types.
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // Every parse reads it afresh (the sources stay).
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // Nothing until a parse has read it.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  int64_t GetLastReminded(GameType gameType) const;
  void SetLastReminded(GameType gameType, int64_t timestamp);
  const std::vector<std::pair<GameType, int64_t>>& LastReminded() const { return _lastReminded; }

  // The settings and the player the due test reads; until set, those of the services root at
  // each use (the player is parsed before it is bound).
  void SetSources(std::shared_ptr<const GameTypeReminderModel> config, std::weak_ptr<PlayerModel> player);

  // Played at least once, the player's level reaches the type's minimum, and neither a play nor a
  // reminder of the type for the time between.
  bool ShouldShowPopup(GameType gameType) const;
  // Some reminder came less than the cooldown ago.
  bool InCooldown() const;
  // The type's reminder is shown now.
  void OnShowedPopup(GameType gameType);

 private:
  std::shared_ptr<const GameTypeReminderModel> Config() const;
  std::shared_ptr<PlayerModel> Player() const;

  std::vector<std::pair<GameType, int64_t>> _lastReminded;
  std::shared_ptr<const GameTypeReminderModel> _config;
  std::weak_ptr<PlayerModel> _player;
  bool _sourcesSet = false;
  bool _read = false;
};
