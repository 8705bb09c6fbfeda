/*
 * Reads the wheel's configuration once, in the constructor, into themes, named reward lists and
 * global settings, and then answers from them. A theme names its reward list by id, and
 * GetWheelData composes a wheel from that list. Bad themes, lists and entries are logged and left
 * out one by one, so the rest stays usable. Composing advances the shared generator _random, so
 * two calls with the same arguments can give different wheels.
 */
#include "game/store/SpinningWheelModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Utils::SeededRandom;

namespace {

constexpr const char* kThemes = "themes";
constexpr const char* kConfig = "config";
constexpr const char* kAdsFreeMaxSpins = "daily_reward_video_ads_max_free_spins";

// A reward that is missing reads as an empty pool; one that is there but is no dictionary of
// amounts of 0 or more does not read.
bool TryReadReward(const AttrDic& row, std::string_view key, ResourcePool& pool) {
  AttrPtr<Attr> node;
  if (!row.TryGet(key, node) || Attr::IsNullOrEmpty(node)) return true;
  if (!node->IsDic()) return false;
  // One bad amount rejects the whole reward: amounts of 5 and -1 return false and leave the pool
  // as it was.
  for (const auto& [name, amount] : *node->AsDic())
    if (!amount || !amount->IsValue() || amount->AsValue()->ToLong() < 0) return false;
  pool = ResourcePoolParser().Parse(node);
  return true;
}

}  // namespace

SpinningWheelModel::SpinningWheelModel(const AttrDic& configuration) : _random(SeededRandom::FromClock()) {
  auto table = ConfigTables::Dic(configuration, "spinning_wheel");
  ParseThemesList(*table);
  ParseRewardList(*table);
  ParseConfig(*table);
}

void SpinningWheelModel::ParseThemesList(const AttrDic& table) {
  auto list = ConfigTables::List(table, kThemes);
  for (const auto& node : *list) {
    if (!node || !node->IsDic()) {
      Log::e("A spinning wheel theme is not a dictionary and is left out");
      continue;
    }
    auto theme = std::make_shared<const SpinningWheelTheme>(*node->AsDic());
    bool duplicate = false;
    // Compared with the themes kept so far: of the ids 0, 3, 3 the last is dropped, which keeps
    // ids unique for GetTheme.
    for (const auto& known : _spinningWheelThemes) duplicate = duplicate || known->Id() == theme->Id();
    if (duplicate) {
      Log::e(Lanternfold::Utils::Format("The spinning wheel theme {0} is listed twice; the first is kept",
                                        theme->Id()));
      continue;
    }
    // Theme 0 is held both as the fallback and in the list, where it can be picked in its turn
    // like the others.
    if (theme->Id() == 0) _themeZero = theme;
    _spinningWheelThemes.push_back(std::move(theme));
  }
  // GetTheme and GetActiveTheme return this pointer without a check, so it must be set before the
  // constructor ends.
  if (!_themeZero) {
    // Without its fallback the wheel still answers: a theme with nothing to win and no ticket.
    // A configuration without the wheel's table (made for other features) is no fault of it.
    if (list->Count() > 0) Log::e("The spinning wheel has no theme 0; an empty one is used");
    _themeZero = std::make_shared<const SpinningWheelTheme>();
  }
}

void SpinningWheelModel::ParseRewardList(const AttrDic& table) {
  for (const auto& [key, node] : table) {
    const std::string name(key);
    // Apart from these two reserved keys, every key of the table is taken as the id of a reward
    // list.
    if (name == kThemes || name == kConfig) continue;
    if (!node || !node->IsList()) {
      Log::e("The spinning wheel reward list " + Engyn::LoggedText(name) + " is not a list and is left out");
      continue;
    }
    // Made before its entries are read, so a list whose entries were all left out is still known,
    // only empty.
    auto& entries = _spinningWheelEntries[name];
    for (const auto& item : *node->AsList()) {
      ResourcePool reward, alternative;
      if (!item || !item->IsDic() || !TryReadReward(*item->AsDic(), "reward", reward) ||
          !TryReadReward(*item->AsDic(), "alternative_reward", alternative)) {
        Log::e("An entry of the spinning wheel reward list " + Engyn::LoggedText(name) +
               " does not read and is left out");
        continue;
      }
      const auto& row = *item->AsDic();
      entries.push_back(std::make_shared<const SpinningWheelEntry>(
          std::move(reward), std::move(alternative), row.GetValue("weight")->ToDouble(),
          row.GetValue("appear_weight")->ToDouble(), row.GetValue("special")->ToBool()));
    }
  }
}

void SpinningWheelModel::ParseConfig(const AttrDic& table) {
  // DailyRewardAdsFreeMaxSpins dereferences this pointer, so it has to be set during construction.
  _config = ConfigParser::ParseGlobalJson(table.Get(kConfig));
}

SpinningWheelThemePtr SpinningWheelModel::GetTheme(int32_t id) const {
  for (const auto& theme : _spinningWheelThemes)
    if (theme->Id() == id) return theme;
  Log::e(Lanternfold::Utils::Format("Couldn't find spinning wheel id - {0}. Verify it exists", id));
  return _themeZero;
}

// When several themes are in force the one listed first wins, so the order in the configuration is
// their priority. Falling back to theme 0 is a normal result here and is not logged.
SpinningWheelThemePtr SpinningWheelModel::GetActiveTheme() const {
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (const auto& theme : _spinningWheelThemes)
    if (theme->IsInForce(now)) return theme;
  return _themeZero;
}

// Null means an unknown id, which differs from a known but empty list. The pointer leads into the
// model's own map and must not outlive it.
const std::vector<SpinningWheelEntryPtr>* SpinningWheelModel::Entries(const std::string& rewardsId) const {
  auto it = _spinningWheelEntries.find(rewardsId);
  return it == _spinningWheelEntries.end() ? nullptr : &it->second;
}

// An entry's AppearWeight decides whether it gets on the wheel, and its Weight how likely it is to
// win there. With 3 slots and appear weights 1.0, 0.5, 0.2, 1.0, the first and last entries go on
// directly, the other two enter the pool as places 2 and 3, and one weighted draw between them
// fills the last slot.
SpinningWheelList SpinningWheelModel::GetWheelData(const std::string& rewardsId, int32_t amountRewards) {
  // The wheel draws its spins from a generator of its own, seeded from the composition's.
  auto spins = std::make_shared<SeededRandom>(_random.Next(INT32_MIN, INT32_MAX));
  // The lambda shares ownership of the generator, which therefore lives as long as the wheel and
  // its copies use it.
  SpinningWheelList wheel([spins] { return spins->NextDouble(); });
  const auto* entries = Entries(rewardsId);
  if (entries) {
    // The pool holds places in the list: the same draws as over the entries, without their counts.
    Lanternfold::Utils::WeightedList<size_t> pool([this] { return _random.NextDouble(); });
    bool full = false;
    for (size_t i = 0; i < entries->size() && !full; ++i) {
      const auto& entry = (*entries)[i];
      // A weight of 1 or more means certain to appear, so the entry skips the pool.
      if (entry->AppearWeight() >= 1.0) {
        wheel.Add(entry, entry->Weight());
        continue;
      }
      // Places count from 1, which leaves 0 free to mean that nothing was drawn.
      pool.Add(i + 1, entry->AppearWeight());
      full = wheel.Count() == amountRewards;
    }
    while (!full && wheel.Count() < amountRewards && pool.Count() > 0) {
      // Drawn places leave the pool, so no list entry is put on the wheel twice.
      const size_t place = pool.GetAndRemove();
      if (place == 0) break;  // rounding left the pool without weight
      const auto& entry = (*entries)[place - 1];
      wheel.Add(entry, entry->Weight());
    }
  }
  // The insert succeeds only the first time for an id, so a short list is logged once and not at
  // every composition. An unknown id is reported here too, as filling 0 pies.
  if (wheel.Count() < amountRewards && _shortListsReported.insert(rewardsId).second)
    Log::e(Lanternfold::Utils::Format("The spinning wheel reward list \"{0}\" fills {1} of {2} pies",
                                      Engyn::LoggedText(rewardsId), wheel.Count(), amountRewards));
  return wheel;
}

int32_t SpinningWheelModel::DailyRewardAdsFreeMaxSpins() const {
  // Gives 0 when the configuration does not set the value.
  return ConfigParser::GetGlobalOrDefaultValue<int32_t>(*_config, kAdsFreeMaxSpins, 0);
}
