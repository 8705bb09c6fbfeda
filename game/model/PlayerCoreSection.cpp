/*
 * Moves the core of the player between the save document and the player model. Loading takes two
 * steps: Read parses the document into a pending block, then InitPlayer hands that block to the
 * player and runs the steps that need a player already set up. Saving goes straight from the live
 * player into the document through Write and WriteOf. Both directions share the same parsers and
 * key names, so a key changed on one side must change on the other, or saved data is lost.
 */
#include "game/model/PlayerCoreSection.hpp"

#include <algorithm>
#include <charconv>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/tutorial/TutorialPlayerModel.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"
#include "game/ads-notifications/PlayerVideoAdsDataParser.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/LivesModelParser.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/FinishedLevelParser.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameType.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerLinksParser.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/model/PlayerModelRewardStackStates.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/PlayerSettingsParser.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/SavedLevelParser.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/GoalsModelParser.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteHistoryModelParser.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreHistoryParser.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// The save keeps a record per game type under these names: the list is the save format's, not a mode rule.
constexpr GameType kGameTypes[] = {GameType::EVENT, GameType::DAILY_PUZZLE, GameType::MULTIPLAYER,
                                   GameType::TRIVIA};

AttrPtr<AttrDic> DicAt(const AttrDic& data, std::string_view key) {
  return data.Get(key)->AsDic();
}

// A key that holds a null node counts as absent, so callers may use the node without a further
// check once this gives true.
bool TryGet(const AttrDic& data, std::string_view key, AttrPtr<Attr>& node) {
  return data.TryGet(key, node) && node;
}

}  // namespace

// What Read leaves for InitPlayer: the parsed values, and the steps that can run only once the
// player has been initialised with them.
struct PlayerCoreSection::Pending {
  PlayerModel::InitData Data;
  std::vector<std::function<void()>> Deferred;
};

PlayerCoreSection::PlayerCoreSection(
    std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<GameModel> gameModel,
    std::shared_ptr<ConfigModel> config,
    std::shared_ptr<Lanternfold::ScriptEvents::IScriptEventProcessor> scriptEventDispatcher)
    : _playerModel(std::move(playerModel)),
      _gameModel(std::move(gameModel)),
      _config(std::move(config)),
      _playerSettingsParser(std::make_unique<PlayerSettingsParser>()),
      _playerVideoAdsDataParser(std::make_unique<PlayerVideoAdsDataParser>()),
      _savedLevelParser(std::make_shared<SavedLevelParser>()),
      _finishedLevelParser(std::make_unique<FinishedLevelParser>()),
      _livesModelParser(std::make_unique<LivesModelParser>()),
      _linksParser(std::make_unique<PlayerLinksParser>()),
      _storeHistoryParser(std::make_unique<StoreHistoryParser>()) {
  // Uses the members, not the parameters: playerModel and config were moved from in the
  // initializer list and are null by now.
  _goalsParser = std::make_unique<GoalsModelParser>(_playerModel ? _playerModel->Goals() : nullptr, _config,
                                                    std::move(scriptEventDispatcher), _playerModel);
}

PlayerCoreSection::~PlayerCoreSection() = default;

std::shared_ptr<GameModel> PlayerCoreSection::RootGameModel() const {
  // The player is read before the game model is handed to it: the root's is the one being loaded.
  auto root = RootServices::TryResolve<GameModel>();
  // The game model given to the constructor serves only when the root has none.
  return root ? root : _gameModel;
}

// Needs a player model, which is dereferenced at once, while Write tolerates a missing one. Values
// are collected in the pending block, and a second Read before InitPlayer discards the first one's
// block.
void PlayerCoreSection::Read(const AttrDic& doc) {
  _pending = std::make_unique<Pending>();
  PlayerModel::InitData& d = _pending->Data;
  auto& deferred = _pending->Deferred;
  PlayerModel& player = *_playerModel;

  // Name, bonus words, the wallet, the goals.
  d.Name = doc.GetValue("name")->ToString();
  d.BonusWordsProgression = doc.GetValue("bonus_words_progression")->ToInt();
  // Created before the wallet is looked for, so a save without "resources" gives an empty pool and
  // not a null one.
  d.Resources = std::make_shared<ResourcePool>();
  AttrPtr<Attr> wallet;
  if (TryGet(doc, "resources", wallet) && wallet->IsDic()) {
    const AttrPtr<AttrDic> amounts = wallet->AsDic();
    for (const auto& [name, node] : *amounts) {
      // An entry with a null node reads as 0 and still gets its name in the pool.
      int64_t amount = node ? node->AsValue()->ToLong() : 0;
      // Add and Substract can leave a negative amount; the save must still load.
      if (amount < 0) {
        Log::e("The saved amount of " + Engyn::LoggedText(name) + " is negative (" + std::to_string(amount) +
               "); it reads as 0");
        // A saved gold of -5 is logged and loaded as 0; the other resources are not affected.
        amount = 0;
      }
      d.Resources->Set(name, amount);
    }
  }
  // The general goals are read only: the writer leaves "goals" out.
  _goalsParser->Parse(doc.Get("goals"));

  // Lives, settings, privacy terms, video ads.
  AttrPtr<Attr> node;
  // An absent section gets a default object here, as do the settings and the video ads below, so
  // the player is not handed a null. The saved level is the exception: it stays unset, which means
  // that no level is in progress.
  d.LivesModel = TryGet(doc, "lives", node) ? _livesModelParser->Deserialize(*node->AsDic())
                                            : std::make_shared<LivesModel>();
  d.PlayerSettings = TryGet(doc, "settings", node) ? _playerSettingsParser->Deserialize(*node->AsDic())
                                                   : std::make_shared<PlayerSettings>();
  d.GDPRVersion = doc.GetValue("gdpr_version")->ToInt();
  d.PlayerVideosAdsData = TryGet(doc, "video_ads_data", node)
                              ? _playerVideoAdsDataParser->Deserialize(*node->AsDic())
                              : std::make_shared<PlayerVideoAdsData>("", 0);

  // The level in progress.
  if (TryGet(doc, "saved_level", node)) d.SavedLevel = _savedLevelParser->Deserialize(*node->AsDic());

  // The lists and small sections, then the statistics.
  d.OneTimeOffersBought = DeserializeHashSet(doc.Get("one_time_offers_bought"));
  d.TriggeredTutorialsCompleted = ParseTriggeredTutorialsCompleted(doc);
  // This and the parse calls below it return nothing and write into the pending block themselves,
  // so the block has to exist before they run.
  ParseSpinningWheelData(doc);
  ParseRewardStackStates(doc);
  ParseInviteHistoryPlayers(doc);
  ParseTutorialPopupsHistory(doc);
  ParsePlayerLinks(doc);
  ParseStoreHistory(doc);
  ParseLastPlayedGameTypeTimestamp(doc);
  // Built with a plain pointer to the player, which at this point has not yet been initialised
  // from this save.
  d.PlayerStatistics = std::make_shared<PlayerStatistics>(&player);
  d.PlayerStatistics->Parse(*DicAt(doc, "player_statistics"));

  // Counters and time stamps.
  d.LastStickerUnlocked = doc.GetValue("last_sticker_unlocked")->ToInt();
  d.SharePopupLastShown = doc.GetValue("share_popup_last_shown_time")->ToLong();
  d.LastConfigVersionUsed = doc.GetValue("last_config_version_used")->ToLong();
  d.LastSaveTimestamp = doc.GetValue("last_save_ts")->ToLong();
  d.AvatarId = doc.GetValue("avatar")->ToString();
  d.ScreenShotIndex = doc.GetValue("screen_shot_index")->ToInt();

  // The sub-models that read their own sections.
  d.CollectibleRemover = std::make_shared<CollectibleRemover>(doc);

  // Tutorials, offers, inbox, rankings, timed resources, backgrounds.
  d.TutorialPlayerModel = std::make_shared<Lanternfold::Tutorial::TutorialPlayerModel>();
  d.LocallyEnabledOffers = DeserializeHashSet(doc.Get("locally_enabled_offers"));
  // Deserialize runs in both cases; a save without the section passes it null.
  d.TutorialPlayerModel->Deserialize(doc.ContainsKey("tutorial") ? doc.Get("tutorial") : nullptr);
  d.InboxHistoryData = std::make_shared<InboxHistoryData>(doc.Get("inbox_history_data"));
  d.TimeResourcesLastSaveTimestamp = doc.GetValue("time_resources_last_saved_timestamp")->ToLong();
  d.CurrentRandomBackgroundIndex = doc.GetValue("current_random_background_index")->ToInt();
  d.CurrentRandomBackgroundCount = doc.GetValue("current_random_background_count")->ToInt();

  // The progress, the campaign language and the single-language migration.
  d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(doc);
  std::string campaign = doc.GetValue("campaign_language")->ToString();
  // A save without a campaign language gets the fallback here, and the check further down then
  // tests it like a saved one.
  if (campaign.empty()) campaign = ChooseInitialCampaignLanguage();
  // Without the flag the save dates from the single-language layout, so the progress built above
  // is replaced by one made from the old keys. WriteOf sets the flag, which makes this conversion
  // happen once per save.
  if (!doc.GetValue("multi_language_saved")->ToBool()) d.LanguagesProgressionData = LanguageUpdate(doc);
  // The check may swap the language for another, so it comes last, after both the saved value and
  // the fallback had their chance.
  d.CampaignLanguage = CheckCampaignLanguage(std::move(campaign));

  // The unlock-animation flags: as saved, else true while the feature is still locked.
  std::shared_ptr<GameModel> game = RootGameModel();
  // A saved flag wins even if it is false; the unlock state is consulted only when the save has no
  // such key.
  if (TryGet(doc, "must_display_multiplayer_unlock_animation", node)) {
    d.MustDisplayMultiPlayerUnlockAnimation = node->AsValue()->ToBool();
  } else {
    // Whether multiplayer is unlocked depends on the loaded player, so the question waits until
    // InitPlayer. The capture refers to the player object itself, which _playerModel keeps alive,
    // and not to a local of Read.
    deferred.push_back([&player] {
      // A player without a multiplayer section counts as still locked, so the flag becomes true.
      auto* multiplayer = player.Section<PlayerMultiplayerModel>();
      player.Display.MustDisplayMultiPlayerUnlockAnimation =
          !(multiplayer && multiplayer->IsMultiplayerUnlocked());
    });
  }
  if (TryGet(doc, "must_display_daily_unlock_animation", node)) {
    d.MustDisplayDailyUnlockAnimation = node->AsValue()->ToBool();
  } else {
    // An older save without the flag: shown unless the daily puzzle is already open to the player.
    deferred.push_back([&player, game] {
      // With no game model the unlock state cannot be asked, and the flag becomes true. The game
      // model is captured by value, so it lives until the step has run.
      player.Display.MustDisplayDailyUnlockAnimation =
          !game || !PlayerModelExtension::IsDailyPuzzleUnlocked(player, *game);
    });
  }
  if (TryGet(doc, "must_display_collection_unlock_animation", node)) {
    d.MustDisplayCollectionUnlockAnimation = node->AsValue()->ToBool();
  } else {
    // Same rule as for the daily puzzle: true unless a game model is there and reports the
    // collection as unlocked.
    deferred.push_back([&player, game] {
      player.Display.MustDisplayCollectionUnlockAnimation =
          !game || !PlayerModelExtension::IsCollectionUnlocked(player, *game);
    });
  }

  d.InitServices = true;
}

void PlayerCoreSection::InitPlayer() {
  // A call without a Read before it, or a second call after one Read, does nothing.
  if (!_pending) return;
  // Moved into a local first, so _pending is already empty while the player initialises. A nested
  // call would return at once, and the block is freed when this method ends.
  std::unique_ptr<Pending> pending = std::move(_pending);
  _playerModel->Init(std::move(pending->Data));
  // Must follow Init: the steps ask the player what is unlocked, and before Init it would answer
  // from its old state. They run in the order Read added them.
  for (auto& step : pending->Deferred) step();
}

// Asks the collection for the campaign fallback of "en". Without a game model, a collection or a
// match the result is empty text, which CheckCampaignLanguage then handles.
std::string PlayerCoreSection::ChooseInitialCampaignLanguage() const {
  std::shared_ptr<GameModel> game = RootGameModel();
  auto languages = game ? game->LanguageModelCollection() : nullptr;
  auto language = languages ? languages->GetCampaignFallbackGivenLanguage("en", "") : nullptr;
  return language ? language->Id : std::string();
}

std::string PlayerCoreSection::CheckCampaignLanguage(std::string language) const {
  std::shared_ptr<GameModel> game = RootGameModel();
  auto languages = game ? game->LanguageModelCollection() : nullptr;
  // With no collection there is nothing to check against, so the language is kept as it is.
  if (!languages) return language;
  auto found = languages->Get(language);
  // Being known is not enough; the language must also be enabled for the campaign.
  if (found && found->EnabledCampaign) return language;
  Log::e(std::string(kLanguageNotAvailable) + Engyn::LoggedText(language));
  // Picks the first enabled language in the collection's own order. If none is enabled, the
  // rejected language is returned after all, so the caller gets back what it passed in.
  for (const auto& [id, model] : languages->LanguageModels())
    if (model && model->EnabledCampaign) return model->Id;
  return language;
}

// Converts the single-language layout, one "level" and one "finished_levels" section, into
// progress with a single record under kMigrationLanguage.
std::shared_ptr<LanguagesProgressionData> PlayerCoreSection::LanguageUpdate(const AttrDic& dataDic) const {
  auto record = std::make_shared<LanguageStoredData>();
  // Levels count from 1, so a saved 0 or a negative number becomes 1. TotalLevelsCompleted
  // subtracts 1 from each level and would otherwise count below zero.
  record->Level = std::max(1, dataDic.GetValue("level")->ToInt());
  const AttrPtr<AttrDic> finishedLevels = DicAt(dataDic, "finished_levels");
  for (const auto& [key, value] : *finishedLevels) {
    int32_t level = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    // The whole key must be a number: "12" gives 12, while "12a" stops early and fails the second
    // test. An empty key or a number too big for int32_t fails the first. Such an entry is logged
    // and skipped, and the rest still load.
    if (ec != std::errc() || end != key.data() + key.size()) {
      Log::e("A finished level of the single-language save is not a number: " + Engyn::LoggedText(key));
      continue;
    }
    // Two keys that spell the same number, such as "7" and "07", share one slot, and the later one
    // in the loop replaces the earlier.
    record->FinishedLevelsData[level] =
        std::make_shared<FinishedLevelModel>(_finishedLevelParser->Deserialize(*value->AsDic()));
  }
  record->NextRandomLevelIndex = 0;
  return std::make_shared<LanguagesProgressionData>(
      LanguagesProgressionData::Records{{kMigrationLanguage, record}});
}

std::vector<std::string> PlayerCoreSection::ParseTriggeredTutorialsCompleted(const AttrDic& data) const {
  return DeserializeHashSet(data.Get("triggered_tutorials_completed"));
}

void PlayerCoreSection::ParseSpinningWheelData(const AttrDic& data) {
  auto wheel = std::make_shared<SpinningWheelPlayerModel>();
  AttrPtr<Attr> node;
  // Without the section the wheel keeps its default state, but the player still gets a wheel.
  if (TryGet(data, "daily_rewards", node)) wheel->Parse(node);
  _pending->Data.PlayerModelSpinningWheel = std::move(wheel);
}

void PlayerCoreSection::ParseRewardStackStates(const AttrDic& data) {
  auto states = std::make_shared<PlayerModelRewardStackStates>();
  // Gets the whole document and not a section of it, matching SerializeRewardStackStates, which
  // writes into the whole document as well.
  states->Parse(data);
  _pending->Data.RewardStackStates = std::move(states);
}

void PlayerCoreSection::ParseInviteHistoryPlayers(const AttrDic& data) {
  AttrPtr<Attr> node;
  _pending->Data.InviteHistory = TryGet(data, "invited_players", node)
                                     ? InviteHistoryModelParser().Deserialize(node)
                                     : std::make_shared<InviteHistoryModel>();
}

void PlayerCoreSection::ParseTutorialPopupsHistory(const AttrDic& data) {
  AttrPtr<Attr> node;
  _pending->Data.TutorialPopupsHistory = TryGet(data, "tutorial_popups_history", node)
                                             ? TutorialPopupsHistoryModelParser().Deserialize(node)
                                             : std::make_shared<TutorialPopupsHistoryModel>();
}

void PlayerCoreSection::ParsePlayerLinks(const AttrDic& data) {
  AttrPtr<Attr> node;
  _pending->Data.PlayerLinks = TryGet(data, "links_info", node) ? _linksParser->Deserialize(*node->AsDic())
                                                                : std::make_shared<PlayerLinks>();
}

void PlayerCoreSection::ParseStoreHistory(const AttrDic& data) {
  AttrPtr<Attr> node;
  _pending->Data.StoreHistory = TryGet(data, "store_history", node) ? _storeHistoryParser->Deserialize(node)
                                                                    : std::make_shared<StoreHistory>();
}

void PlayerCoreSection::ParseLastPlayedGameTypeTimestamp(const AttrDic& data) {
  AttrPtr<AttrDic> stamps = DicAt(data, "game_type_last_played_time_stamp");
  // Gets one entry for each type in kGameTypes, in that order, whatever else the section holds. A
  // game type missing from that list would be written by the serializer below but not read back.
  PlayerModel::GameTypeTimestamps out;
  for (GameType type : kGameTypes)
    out.emplace_back(type, stamps->GetValue(GameTypeUtils::ToKey(type))->ToLong());
  _pending->Data.LastPlayedGameTypeTimestamp = std::move(out);
}

std::vector<std::string> PlayerCoreSection::DeserializeHashSet(const AttrPtr<Attr>& data) {
  std::vector<std::string> out;
  // A missing node or one of another kind gives an empty set.
  if (!data || !data->IsList()) return out;
  const AttrPtr<AttrList> items = data->AsList();
  for (const auto& item : *items) {
    // A null item reads as empty text, so several of them leave one empty entry.
    std::string text = item ? item->AsValue()->ToString() : std::string();
    // Keeps the first of equal texts and the saved order: a, b, a becomes a, b. The search is
    // linear, so the cost grows with the square of the size for long lists.
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
  }
  return out;
}

void PlayerCoreSection::SerializeHashSet(const std::vector<std::string>& set, AttrDic& data,
                                         std::string_view key) {
  // Writes the texts in order and does not look for duplicates; the set is expected to hold none.
  // An empty set still writes its key, with an empty list.
  auto list = MakeAttr<AttrList>();
  for (const auto& text : set) list->AddValue(text);
  data.Set(key, list);
}

void PlayerCoreSection::SerializeTriggeredTutorialsCompleted(const PlayerModel& player, AttrDic& data) const {
  SerializeHashSet(player.Profile.TriggeredTutorialsCompleted(), data, "triggered_tutorials_completed");
}

void PlayerCoreSection::SerializeSpinningWheelRewardsData(const PlayerModel& player, AttrDic& data) const {
  // A player without wheel data gets an empty dictionary under the key.
  data.Set("daily_rewards", player.Store.SpinningWheelData() ? player.Store.SpinningWheelData()->Serialize()
                                                             : MakeAttr<AttrDic>());
}

void PlayerCoreSection::SerializeRewardStackStates(PlayerModel& player, AttrDic& data) const {
  player.Store.RewardStackStates().Serialize(data);
}

void PlayerCoreSection::SerializeLastPlayedGameTypeTimeStamp(const PlayerModel& player, AttrDic& data) const {
  auto stamps = MakeAttr<AttrDic>();
  // Goes over what the player holds and not over kGameTypes, so the section has just the types
  // with a stamp.
  for (const auto& [type, ts] : player.Features.LastPlayedGameTypeTimestamp())
    stamps->SetValue(GameTypeUtils::ToKey(type), ts);
  data.Set("game_type_last_played_time_stamp", stamps);
}

int32_t PlayerCoreSection::TotalLevelsCompleted(PlayerModel& player) const {
  std::shared_ptr<GameModel> game = RootGameModel();
  auto languages = game ? game->LanguageModelCollection() : nullptr;
  // The total cannot be found without the list of languages, and 0 is written.
  if (!languages) return 0;
  int64_t total = 0;
  // A record's level is the one to play next, so one less is finished: levels 5 and 1 in two
  // languages give 4 + 0 = 4. The sum runs in 64 bits and is narrowed at the end.
  for (const auto& [id, model] : languages->LanguageModels())
    total += player.GetLanguagesProgressionData().GetLanguageStoredData(id)->Level - 1;
  return static_cast<int32_t>(total);
}

void PlayerCoreSection::Write(AttrDic& doc) const {
  // Without a player the document is left untouched.
  if (_playerModel) WriteOf(*_playerModel, doc);
}

// Takes the player as a parameter and not from the member; apart from the configuration version
// and the language list, the values come from that player. Parts the player lacks are mostly
// written as defaults or empty dictionaries, so their keys are still present.
void PlayerCoreSection::WriteOf(PlayerModel& player, AttrDic& doc) const {
  // Tells the next Read that the progress is stored per language; without it LanguageUpdate would
  // replace that progress with a single record made from the old keys.
  doc.SetValue("multi_language_saved", true);
  // A derived figure: Read does not take it back, so changing it in a save has no effect on the
  // progress.
  doc.SetValue("total_levels_completed", TotalLevelsCompleted(player));
  doc.SetValue("name", player.Name());
  doc.SetValue("gdpr_version", player.Profile.GDPRVersion());
  doc.SetValue("avatar", player.Profile.AvatarId());
  doc.SetValue("bonus_words_progression", player.BonusWords.BonusWordsProgression());
  auto wallet = MakeAttr<AttrDic>();
  // Amounts go out as they are, negative ones included; it is Read that turns those into 0 on the
  // next load.
  for (const auto& [name, amount] : player.Resources()) wallet->SetValue(name, amount);
  doc.Set("resources", wallet);
  doc.Set("settings", _playerSettingsParser->Serialize(player.Profile.Settings() ? *player.Profile.Settings()
                                                                                 : PlayerSettings()));
  doc.Set("video_ads_data", player.PlayerVideoAdsData()
                                ? _playerVideoAdsDataParser->Serialize(*player.PlayerVideoAdsData())
                                : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.Set("lives", _livesModelParser->Serialize(
                       player.Features.GetLivesModel() ? *player.Features.GetLivesModel() : LivesModel()));
  // Comes from the configuration in use now and not from the version the player was loaded with,
  // so each save moves it forward.
  AttrPtr<Attr> version = _config ? _config->GetGlobal("config_version") : nullptr;
  doc.Set("last_config_version_used", version ? version : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.SetValue("last_save_ts", player.Profile.LastSaveTimestamp());
  doc.Set("player_statistics", player.GetPlayerStatistics() ? player.GetPlayerStatistics()->Serialize()
                                                            : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.SetValue("must_display_daily_unlock_animation", player.Display.MustDisplayDailyUnlockAnimation);
  doc.SetValue("must_display_multiplayer_unlock_animation",
               player.Display.MustDisplayMultiPlayerUnlockAnimation);
  doc.Set("inbox_history_data", player.Features.GetInboxHistoryData()
                                    ? player.Features.GetInboxHistoryData()->Serialize()
                                    : InboxHistoryData(nullptr).Serialize());
  // Written only while a level is in progress, since Read takes the presence of the key as the
  // sign that there is one.
  if (player.SavedLevel()) doc.Set("saved_level", _savedLevelParser->Serialize(*player.SavedLevel()));
  doc.SetValue("campaign_language", player.CampaignLanguage());
  player.GetLanguagesProgressionData().Serialize(doc);
  // The key says last, but the value is the next index to unlock. Read and
  // PlayerCollectionSection::Init take it back unchanged; adding or subtracting 1 on one side only
  // would shift the position with each save and load.
  doc.SetValue("last_sticker_unlocked", player.Stickers.NextStickerToUnlock());
  SerializeHashSet(player.Store.OneTimeOffersBought(), doc, "one_time_offers_bought");
  SerializeTriggeredTutorialsCompleted(player, doc);
  SerializeSpinningWheelRewardsData(player, doc);
  SerializeRewardStackStates(player, doc);
  SerializeLastPlayedGameTypeTimeStamp(player, doc);
  doc.Set("invited_players", player.InviteHistory()
                                 ? InviteHistoryModelParser().Serialize(*player.InviteHistory())
                                 : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.Set("tutorial_popups_history",
          player.TutorialPopupsHistory()
              ? TutorialPopupsHistoryModelParser().Serialize(*player.TutorialPopupsHistory())
              : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.Set("links_info", _linksParser->Serialize(player.Links() ? *player.Links() : PlayerLinks()));
  doc.Set("store_history", player.GetStoreHistory()
                               ? _storeHistoryParser->Serialize(*player.GetStoreHistory())
                               : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  doc.SetValue("share_popup_last_shown_time", player.Profile.SharePopupLastShown);
  doc.SetValue("screen_shot_index", player.Profile.ScreenShotIndex());
  // Writes its own keys straight into the document, as its constructor reads them from the whole
  // document in Read. Without a remover those keys are not written.
  if (player.Features.GetCollectibleRemover()) player.Features.GetCollectibleRemover()->Serialize(doc);
  doc.Set("tutorial", player.Features.TutorialPlayerModel()
                          ? player.Features.TutorialPlayerModel()->Serialize()
                          : AttrPtr<Attr>(MakeAttr<AttrDic>()));
  // Comes back through DeserializeHashSet under the same key, as LocallyEnabledOffers in the
  // pending block.
  SerializeHashSet(player.Store.LocallyUnlockedOffers(), doc, "locally_enabled_offers");
  doc.SetValue("time_resources_last_saved_timestamp", player.Profile.TimeResourcesLastSaveTimestamp());
  doc.SetValue("current_random_background_index", player.Display.CurrentRandomBackgroundIndex);
  doc.SetValue("current_random_background_count", player.Display.CurrentRandomBackgroundCount);
}
