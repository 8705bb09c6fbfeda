/*
 * Turns the "multiplayer" table into typed settings, ordered lists and weighted draw pools, and
 * answers the duel's questions from them. The constructor runs the parsers once; a null row is
 * read as an empty dictionary, so it yields default values and does not stop the parse. Milestones
 * and streak penalties are inserted in sorted order, and the lookups below walk them from the
 * front and stop at the first entry that settles the answer, so they rely on that order. The
 * boards arrive separately, through the handler registered with the level manager.
 */
#include "game/multiplayer/MultiplayerModel.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <unordered_map>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/ListExtensions.hpp"
#include "framework/utils/StringUtils.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Function = ExtraScoreCollectibleModel::Function;

namespace {

AttrPtr<AttrList> ListOf(const AttrPtr<AttrDic>& table, std::string_view key) {
  return table ? table->Get(key)->AsList() : MakeAttr<AttrList>();
}

// The integers of a list value; items that are no value are skipped.
std::vector<int32_t> IntList(const AttrPtr<Attr>& node) {
  // Stays empty when the node is absent or no list; for the tier lists that makes GetTierIndex
  // return -1.
  std::vector<int32_t> values;
  if (!node || !node->IsList()) return values;
  const AttrPtr<AttrList> items = node->AsList();
  for (const auto& item : *items)
    if (item && item->IsValue()) values.push_back(item->AsValue()->ToInt());
  return values;
}

// Parses into a local colour, so a text that cannot be read leaves the previous colour whole.
Engyn::Color HtmlColor(const AttrPtr<Attr>& value, const Engyn::Color& previous) {
  Engyn::Color color;
  const std::string text = value ? value->AsValue()->ToString() : std::string();
  return Engyn::Color::ParseHtml(text, color) ? color : previous;
}

}  // namespace

// Swaps in a new collection and leaves the old one untouched: whoever copied the shared pointer
// from Levels() keeps the earlier boards and must ask again to see the new ones.
void MultiplayerModel::MultiplayerLevelDataHandler::HandleData(const AttrDic& attr) {
  _owner._levels = std::make_shared<LevelModelCollection>(attr);
}

// _levels starts as an empty collection, not null, so Levels() can be dereferenced before any
// board arrives. The handler is registered last, when the settings are complete, and it holds a
// plain reference: no data may be handled through it once this model is destroyed.
MultiplayerModel::MultiplayerModel(const AttrDic& configuration, LevelManager* levelManager)
    : _table(ConfigTables::Dic(configuration, "multiplayer")),
      _levels(std::make_shared<LevelModelCollection>(*MakeAttr<AttrDic>())),
      _dataHandler(std::make_shared<MultiplayerLevelDataHandler>(*this)) {
  ParseGlobals();
  ParseOpponents();
  ParseMilestones();
  ParseStreakPenalties();
  if (levelManager) levelManager->RegisterDataHandler(LevelManager::LevelType::MULTI_PLAYER, _dataHandler);
}

void MultiplayerModel::ParseGlobals() {
  const AttrPtr<AttrList> rows = ListOf(_table, "globals");
  // Rows apply in table order. When a key is repeated, the last readable scalar, colour or tier
  // list wins, while the probability keys add to what earlier rows put in their pools.
  for (const auto& row : *rows) {
    const AttrPtr<AttrDic> dic = row ? row->AsDic() : MakeAttr<AttrDic>();
    ParseGlobal(dic->GetValue("key")->ToString(), dic->Get("value"));
  }
}

void MultiplayerModel::ParseGlobal(const std::string& key, const AttrPtr<Attr>& given) {
  // Get gives an empty value for an absent key; a null stored under one reads the same.
  const AttrPtr<Attr> node = given ? given : MakeAttr<AttrDic>()->Get(key);
  const AttrPtr<AttrValue> v = node->AsValue();
  Globals& g = _globals;
  using Setter = void (*)(Globals&, const AttrValue&);
  // Every key of the table and how its value is read.
  static const std::unordered_map<std::string_view, Setter> setters = {
      {"active", [](Globals& g, const AttrValue& v) { g.Active = v.ToBool(); }},
      {"pvp_active", [](Globals& g, const AttrValue& v) { g.PvPActive = v.ToBool(); }},
      {"min_bot_games", [](Globals& g, const AttrValue& v) { g.MinBotGames = v.ToInt(); }},
      {"min_player_level", [](Globals& g, const AttrValue& v) { g.MinPlayerLevel = v.ToInt(); }},
      {"victories_count_for_chest",
       [](Globals& g, const AttrValue& v) { g.VictoriesCountForChest = v.ToInt(); }},
      {"chest_cooldown_time", [](Globals& g, const AttrValue& v) { g.ChestCooldownTime = v.ToLong(); }},
      {"chest_cooldown_data", [](Globals& g, const AttrValue& v) { g.ChestCooldownData = v.ToLong(); }},
      {"multi_start_level_trophy", [](Globals& g, const AttrValue& v) { g.StartingLevel = v.ToInt(); }},
      {"max_trophies", [](Globals& g, const AttrValue& v) { g.MaxTrophies = v.ToInt(); }},
      {"multi_min_timer_increment",
       [](Globals& g, const AttrValue& v) { g.MinTimerIncrement = v.ToFloat(); }},
      {"multi_max_timer_increment",
       [](Globals& g, const AttrValue& v) { g.MaxTimerIncrement = v.ToFloat(); }},
      {"ai_trophy_difference_range",
       [](Globals& g, const AttrValue& v) { g.AiTrophyDifferenceRange = v.ToInt(); }},
      {"max_penalized_level", [](Globals& g, const AttrValue& v) { g.MaxPenalizedLevel = v.ToInt(); }},
      {"min_trophy_win", [](Globals& g, const AttrValue& v) { g.UsualMinTrophyWin = v.ToInt(); }},
      {"max_trophy_win", [](Globals& g, const AttrValue& v) { g.UsualMaxTrophyWin = v.ToInt(); }},
      {"help_win_trophies_threshold",
       [](Globals& g, const AttrValue& v) { g.HelpWinTrophiesThreshold = v.ToInt(); }},
      {"trophy_max_soft_limit", [](Globals& g, const AttrValue& v) { g.TrophyMaxSoftLimit = v.ToInt(); }},
      {"min_trophy_gain", [](Globals& g, const AttrValue& v) { g.MinTrophyGain = v.ToInt(); }},
      {"min_trophy_loss", [](Globals& g, const AttrValue& v) { g.MinTrophyLoss = v.ToInt(); }},
      {"win_bonus_trophies", [](Globals& g, const AttrValue& v) { g.WinBonusTrophies = v.ToInt(); }},
      {"ai_known_letters_importance",
       [](Globals& g, const AttrValue& v) { g.AiKnownLettersImportance = v.ToFloat(); }},
      {"ai_word_length_importance",
       [](Globals& g, const AttrValue& v) { g.AiWordLengthImportanceKey = v.ToFloat(); }},
      {"ai_base_word_importance",
       [](Globals& g, const AttrValue& v) { g.AiBaseWordImportanceKey = v.ToFloat(); }},
      {"ai_first_letter_importance",
       [](Globals& g, const AttrValue& v) { g.AiFirstLetterImportance = v.ToFloat(); }},
      {"ai_best_choice_multiplier",
       [](Globals& g, const AttrValue& v) { g.AiBestChoiceMultiplier = v.ToFloat(); }},
      {"fun_defeat_count_deactivate_threshold",
       [](Globals& g, const AttrValue& v) { g.FunDeactivateThreshold = v.ToInt(); }},
      {"fun_time_factor_min", [](Globals& g, const AttrValue& v) { g.FunTimeFactorMin = v.ToFloat(); }},
      {"fun_time_factor_max", [](Globals& g, const AttrValue& v) { g.FunTimeFactorMax = v.ToFloat(); }},
      {"fun_accelerate_bot_timer",
       [](Globals& g, const AttrValue& v) { g.FunAccelerateBotTimer = v.ToFloat(); }},
      {"fun_accelerate_bot_value",
       [](Globals& g, const AttrValue& v) { g.FunAccelerateBotValue = v.ToFloat(); }},
      {"collectibles_enabled", [](Globals& g, const AttrValue& v) { g.CollectiblesEnabled = v.ToBool(); }},
      {"collectibles_sum_enabled",
       [](Globals& g, const AttrValue& v) { g.CollectiblesSumEnabled = v.ToBool(); }},
      {"collectibles_mult_enabled",
       [](Globals& g, const AttrValue& v) { g.CollectiblesMultEnabled = v.ToBool(); }},
      {"min_waiting_time", [](Globals& g, const AttrValue& v) { g.MinWaitingTime = v.ToFloat(); }},
      {"max_waiting_time", [](Globals& g, const AttrValue& v) { g.MaxWaitingTime = v.ToFloat(); }},
      {"match_countdown_duration",
       [](Globals& g, const AttrValue& v) { g.MatchCountdownDuration = v.ToInt(); }},
      {"friends_refresh_interval_seconds",
       [](Globals& g, const AttrValue& v) { g.FriendsRefreshIntervalSeconds = v.ToLong(); }},
  };
  // The setters capture nothing and receive the Globals as an argument, so one static map, built
  // on the first call, serves all models.
  if (auto it = setters.find(key); it != setters.end()) {
    it->second(g, *v);
    return;
  }
  // These keys need more than one conversion: an enum name, a list, a colour or a pool of repeated
  // values. A key that matches none of them is skipped without a log.
  if (key == "chest_cooldown_type") {
    const std::string name = v->ToString();
    using Lanternfold::Utils::StringUtils;
    // An unknown name is logged and leaves the type already set, NO_COOLDOWN by default.
    if (StringUtils::EqualsIgnoreCase(name, "NO_COOLDOWN"))
      g.CooldownType = ChestCooldownType::NO_COOLDOWN;
    else if (StringUtils::EqualsIgnoreCase(name, "COOLDOWN"))
      g.CooldownType = ChestCooldownType::COOLDOWN;
    else if (StringUtils::EqualsIgnoreCase(name, "DAILY"))
      g.CooldownType = ChestCooldownType::DAILY;
    else
      Log::e(Lanternfold::Utils::Format(ChestCooldownTypeErrorText, name));
  } else if (key == "collectibles_amount_probability") {
    ParseProbabilityListConfig(_collectibleAmountProbability, *node->AsList());
  } else if (key == "collectibles_sum_probability") {
    // Sum and Mult share one pool, and each number is how many copies of its function go in. With
    // 3 for Sum and 1 for Mult the pool holds four entries and Sum is drawn three times in four.
    AddMultipleValues(_collectibleTypeProbability, Function::Sum, v->ToInt());
  } else if (key == "collectibles_mult_probability") {
    AddMultipleValues(_collectibleTypeProbability, Function::Mult, v->ToInt());
  } else if (key == "collectibles_sum_value_probability") {
    ParseProbabilityListConfig(_sumValueProbability, *node->AsList());
  } else if (key == "collectibles_mult_value_probability") {
    ParseProbabilityListConfig(_multValueProbability, *node->AsList());
  } else if (key == "collectibles_sum_tiers") {
    // Assigned, not appended: a later row replaces the tiers. The table must list them in
    // ascending order, as GetTierIndex stops at the first one above the score.
    _sumTiers = IntList(node);
  } else if (key == "collectibles_mult_tiers") {
    _multTiers = IntList(node);
  } else if (key == "multi_player_color") {
    g.PlayerColor = HtmlColor(node, g.PlayerColor);
  } else if (key == "multi_opponent_color") {
    g.OpponentColor = HtmlColor(node, g.OpponentColor);
  }
}

void MultiplayerModel::ParseOpponents() {
  const AttrPtr<AttrList> rows = ListOf(_table, "opponents");
  for (const auto& row : *rows) {
    const AttrPtr<AttrDic> dic = row ? row->AsDic() : MakeAttr<AttrDic>();
    _opponentsData.push_back({dic->GetValue("avatar")->ToString(), dic->GetValue("name")->ToString(),
                              dic->GetValue("tile")->ToString()});
  }
}

void MultiplayerModel::ParseMilestones() {
  ResourcePoolParser rewards;
  const AttrPtr<AttrList> rows = ListOf(_table, "milestones");
  for (const auto& row : *rows) {
    const AttrPtr<AttrDic> dic = row ? row->AsDic() : MakeAttr<AttrDic>();
    MilestoneData milestone;
    milestone.Id = dic->GetValue("id")->ToInt();
    milestone.Trophies = dic->GetValue("trophies")->ToInt();
    // Id and trophies are read before this, so the log can name the milestone, and a throw leaves
    // Reward as it was default-built.
    try {
      milestone.Reward = rewards.Parse(dic->Get("reward"));
    } catch (const std::exception& e) {
      // A negative amount: the milestone stays, without its reward.
      Log::e(std::string("MultiplayerModel: the reward of milestone ") + std::to_string(milestone.Id) +
             " cannot be read: " + e.what());
    }
    // Sorted by trophies, not by id; the claimed-run walks and the back() test in
    // IsMilestoneClaimed depend on it.
    Lanternfold::Utils::ListExtensions::AddSorted(_milestonesData, std::move(milestone));
  }
}

void MultiplayerModel::ParseStreakPenalties() {
  const AttrPtr<AttrList> rows = ListOf(_table, "streak_penalty");
  for (const auto& row : *rows) {
    const AttrPtr<AttrDic> dic = row ? row->AsDic() : MakeAttr<AttrDic>();
    Lanternfold::Utils::ListExtensions::AddSorted(
        _streakPenalties,
        StreakPenalty(dic->GetValue("streak")->ToInt(), dic->GetValue("ai_trophy_increase")->ToInt()));
  }
}

MultiplayerModel::OpponentData MultiplayerModel::GetOpponentData(int32_t index) const {
  const int32_t count = OpponentDataCount();
  if (count == 0) {
    Log::e(NoOpponentsText);
    return {};
  }
  // In C++ the remainder takes the sign of the dividend, hence the correction. With 5 opponents,
  // index 7 gives 2, and index -1 gives -1 and then 4.
  int32_t remainder = index % count;
  if (remainder < 0) remainder += count;
  return _opponentsData[static_cast<size_t>(remainder)];
}

MultiplayerModel::OpponentData MultiplayerModel::GetOpponentDataByLevel(int32_t levelNumber) const {
  const int32_t count = OpponentDataCount();
  // The count test keeps the modulo from dividing by zero. With 5 opponents, level 12 becomes 2,
  // while level 5 is passed on as it is and wraps to index 0.
  if (count > 0 && levelNumber > count) levelNumber = std::abs(levelNumber % count);
  return GetOpponentData(levelNumber);
}

bool MultiplayerModel::HasClaimedIdPastTheList(const std::vector<int32_t>& claimed) const {
  if (_milestonesData.empty()) return false;
  // The list is ordered by trophies, so the last milestone need not have the highest id and all of
  // them are scanned. With ids 1, 2 and 4, a claimed 7 lies past the list, a claimed 3 does not.
  int32_t highest = _milestonesData.front().Id;
  for (const MilestoneData& milestone : _milestonesData) highest = std::max(highest, milestone.Id);
  return std::any_of(claimed.begin(), claimed.end(), [highest](int32_t id) { return id > highest; });
}

bool MultiplayerModel::IsMilestoneClaimed(const MilestoneData& milestone,
                                          const std::vector<int32_t>& claimed) const {
  if (std::find(claimed.begin(), claimed.end(), milestone.Id) != claimed.end()) return true;
  // Just the milestone with the most trophies takes over an id past the list. With milestones 1,
  // 2, 3 in trophy order and 1 and 9 claimed, 3 counts as claimed but 2 does not.
  return !_milestonesData.empty() && milestone.Id == _milestonesData.back().Id &&
         HasClaimedIdPastTheList(claimed);
}

const MultiplayerModel::MilestoneData* MultiplayerModel::GetNextMilestoneNotClaimed(
    const std::vector<int32_t>& claimed) const {
  // The pointer refers to an element of the model's own list, which does not change after
  // construction, so it stays valid as long as the model does.
  for (const MilestoneData& milestone : _milestonesData)
    if (!IsMilestoneClaimed(milestone, claimed)) return &milestone;
  return nullptr;
}

int32_t MultiplayerModel::GetLastMilestoneClaimedTrophies(const std::vector<int32_t>& claimed) const {
  int32_t trophies = 0;
  for (const MilestoneData& milestone : _milestonesData) {
    // A gap ends the run: with milestones at 100, 200 and 300 trophies and the first and third
    // claimed, the result is 100.
    if (!IsMilestoneClaimed(milestone, claimed)) break;
    trophies = milestone.Trophies;
  }
  return trophies;
}

void MultiplayerModel::DoWithStreakPenalty(int32_t streak, const std::function<void(int32_t)>& action) const {
  const StreakPenalty* found = nullptr;
  for (const StreakPenalty& penalty : _streakPenalties) {
    // Each threshold reached replaces the previous one, so penalties do not add up. With
    // thresholds 3, 5 and 8, a streak of 6 ends on the one for 5; a streak of 2 calls nothing.
    if (!penalty.DoesHandleStreak(streak)) break;
    found = &penalty;
  }
  if (found && action) action(found->Penalty);
}

int32_t MultiplayerModel::GetTierIndex(int32_t scoreValue, Function collectibleType) const {
  const std::vector<int32_t>& tiers = collectibleType == Function::Mult ? _multTiers : _sumTiers;
  // Counts the thresholds reached, then returns one less. With tiers 10, 20, 30, a score of 25
  // counts two and gives 1, a score of 20 also gives 1, and 9 gives -1.
  int32_t index = 0;
  for (int32_t threshold : tiers) {
    if (threshold > scoreValue) break;
    ++index;
  }
  return index - 1;
}

// A draw from a filled pool advances the generator and one from an empty pool does not. Devices
// sharing a seed therefore need the same table and the same order of draws to build the same
// board.
Function MultiplayerModel::RandomCollectibleType(Lanternfold::Utils::SeededRandom& generator) const {
  return RandomListValue(_collectibleTypeProbability, generator);
}

int32_t MultiplayerModel::RandomCollectibleAmount(Lanternfold::Utils::SeededRandom& generator) const {
  return RandomListValue(_collectibleAmountProbability, generator);
}

int32_t MultiplayerModel::GetRandomCollectibleValue(Function function,
                                                    Lanternfold::Utils::SeededRandom& generator) const {
  return RandomListValue(function == Function::Mult ? _multValueProbability : _sumValueProbability,
                         generator);
}

void MultiplayerModel::ParseProbabilityListConfig(std::vector<int32_t>& list, const AttrList& rows) {
  for (const auto& row : rows) {
    const AttrPtr<AttrDic> dic = row ? row->AsDic() : MakeAttr<AttrDic>();
    // The probability is a relative weight, not a percentage: rows of value 2 with 3 and value 5
    // with 1 give 2, 2, 2, 5, so a uniform draw returns 2 three times in four.
    AddMultipleValues(list, dic->GetValue("value")->ToInt(), dic->GetValue("probability")->ToInt());
  }
}
