#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/PlayerKeysSection.hpp"

namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

class ConfigModel;
class FinishedLevelParser;
class GameModel;
class GoalsModelParser;
class LanguagesProgressionData;
class LivesModelParser;
class PlayerLinksParser;
class PlayerModel;
class PlayerSettingsParser;
class PlayerVideoAdsDataParser;
class SavedLevelParser;
class StoreHistoryParser;

// The player model's own keys of the player document, each at its place in the save order: what
// the model's full Init takes (name, wallet, progress, profile, store, collection, daily goal and
// the other features' sub-models). Read gathers them and the steps that need the model set up;
// InitPlayer, once every section has read, hands them to the model and runs those steps.
class PlayerCoreSection : public PlayerKeysSection {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using Attr = Lanternfold::Attributes::Attr;
  template <class T>
  using AttrPtr = Lanternfold::Attributes::AttrPtr<T>;

  static constexpr const char* kLanguageNotAvailable = "Language not available: ";
  static constexpr const char* kMigrationLanguage = "en";

  PlayerCoreSection(std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<GameModel> gameModel,
                    std::shared_ptr<ConfigModel> config,
                    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher);
  ~PlayerCoreSection() override;
  PlayerCoreSection(const PlayerCoreSection&) = delete;
  PlayerCoreSection& operator=(const PlayerCoreSection&) = delete;

  // Its first key.
  std::string_view Key() const override { return "multi_language_saved"; }
  void Read(const AttrDic& document) override;
  // The model's Init with what the last Read gathered, then the steps that need it; nothing
  // without a Read before it.
  void InitPlayer();
  // The keys of the player it was made for.
  void Write(AttrDic& document) const override;
  // The keys of that player.
  void WriteOf(PlayerModel& player, AttrDic& document) const;

  // Key readers and writers.
  std::vector<std::string> ParseTriggeredTutorialsCompleted(const AttrDic& data) const;
  void ParseSpinningWheelData(const AttrDic& data);
  void ParseRewardStackStates(const AttrDic& data);
  void ParseInviteHistoryPlayers(const AttrDic& data);
  void ParseTutorialPopupsHistory(const AttrDic& data);
  void ParsePlayerLinks(const AttrDic& data);
  void ParseStoreHistory(const AttrDic& data);
  void ParseLastPlayedGameTypeTimestamp(const AttrDic& data);
  // The texts of a list, in order; repeated ones collapse.
  static std::vector<std::string> DeserializeHashSet(const AttrPtr<Attr>& data);
  void SerializeTriggeredTutorialsCompleted(const PlayerModel& player, AttrDic& data) const;
  void SerializeSpinningWheelRewardsData(const PlayerModel& player, AttrDic& data) const;
  void SerializeRewardStackStates(PlayerModel& player, AttrDic& data) const;
  void SerializeLastPlayedGameTypeTimeStamp(const PlayerModel& player, AttrDic& data) const;
  static void SerializeHashSet(const std::vector<std::string>& set, AttrDic& data, std::string_view key);

  // The campaign language for a document without one: the "en" fallback of the language table.
  std::string ChooseInitialCampaignLanguage() const;
  // The single-language layout ("level", "finished_levels") as the progress of "en".
  std::shared_ptr<LanguagesProgressionData> LanguageUpdate(const AttrDic& dataDic) const;

 private:
  struct Pending;
  std::shared_ptr<GameModel> RootGameModel() const;
  std::string CheckCampaignLanguage(std::string language) const;
  int32_t TotalLevelsCompleted(PlayerModel& player) const;

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<ConfigModel> _config;
  std::unique_ptr<PlayerSettingsParser> _playerSettingsParser;
  std::unique_ptr<PlayerVideoAdsDataParser> _playerVideoAdsDataParser;
  std::unique_ptr<GoalsModelParser> _goalsParser;
  std::shared_ptr<SavedLevelParser> _savedLevelParser;
  std::unique_ptr<FinishedLevelParser> _finishedLevelParser;
  std::unique_ptr<LivesModelParser> _livesModelParser;
  std::unique_ptr<PlayerLinksParser> _linksParser;
  std::unique_ptr<StoreHistoryParser> _storeHistoryParser;
  // What the current parse read, handed to the model's Init.
  std::unique_ptr<Pending> _pending;
};
