#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "game/model/IPlayerParser.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

class ConfigModel;
class FinishedDailyPuzzleParser;
class FinishedLevelParser;
class GameModel;
class GoalsModelParser;
class LanguagesProgressionData;
class LivesModelParser;
class PlayerLinksParser;
class PlayerModel;
class PlayerSections;
class PlayerSettingsParser;
class PlayerVideoAdsDataParser;
class SavedDailyPuzzleParser;
class SavedLevelParser;
class StoreHistoryParser;

// The player document: reads it into the one player model and writes it back, its keys in a fixed
// order (PlayerSaveOrder: the synchronisation's hash depends on it), with the features' sections
// the player holds (PlayerSections) at their places; keys nothing reads are not written back.
class PlayerParser : public Engyn::Object,
                     public IPlayerParser,
                     public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<PlayerModel>>,
                     public Lanternfold::Attributes::IAttrObjSerializer<std::shared_ptr<PlayerModel>> {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using Attr = Lanternfold::Attributes::Attr;
  template <class T>
  using AttrPtr = Lanternfold::Attributes::AttrPtr<T>;

  static constexpr const char* kLanguageNotAvailable = "Language not available: ";
  static constexpr const char* kMigrationLanguage = "en";

  PlayerParser(std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<GameModel> gameModel,
               std::shared_ptr<ConfigModel> config,
               std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher);
  ~PlayerParser() override;

  std::shared_ptr<PlayerModel> Parse(const AttrPtr<Attr>& data) override;
  AttrPtr<Attr> Serialize(const std::shared_ptr<PlayerModel>& player) override;

  Engyn::Event<const AttrDic&>& Parsing() override { return _parsing; }
  Engyn::Event<AttrDic&>& Serializing() override { return _serializing; }

  // Section readers and writers.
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
  // The registered sections, each at its place among the parser's keys.
  static void WriteSections(const PlayerSections& sections, AttrDic& doc);

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<ConfigModel> _config;
  std::unique_ptr<PlayerSettingsParser> _playerSettingsParser;
  std::unique_ptr<PlayerVideoAdsDataParser> _playerVideoAdsDataParser;
  std::unique_ptr<GoalsModelParser> _goalsParser;
  std::shared_ptr<SavedLevelParser> _savedLevelParser;
  std::unique_ptr<SavedDailyPuzzleParser> _savedDailyPuzzleParser;
  std::unique_ptr<FinishedLevelParser> _finishedLevelParser;
  std::unique_ptr<FinishedDailyPuzzleParser> _finishedDailyPuzzleParser;
  std::unique_ptr<LivesModelParser> _livesModelParser;
  std::unique_ptr<PlayerLinksParser> _linksParser;
  std::unique_ptr<StoreHistoryParser> _storeHistoryParser;
  // The sections read by the current parse, handed to the model's Init.
  std::unique_ptr<Pending> _pending;
  Engyn::Event<const AttrDic&> _parsing;
  Engyn::Event<AttrDic&> _serializing;
};
