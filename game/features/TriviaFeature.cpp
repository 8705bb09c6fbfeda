/*
 * Turns the trivia table into lookups of parsed tabs and decides whether the player's campaign
 * language may play. SetConfig takes the names of the tabs from the globals and the tabs
 * themselves from the table, and stores each parsed collection under its name. The two getters
 * search those maps by the same names. IsUnlockedCustom depends on the language set that SetConfig
 * fills, so the event is open to every language as long as that set is empty.
 */
#include "game/features/TriviaFeature.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/IPlayerCampaignLanguage.hpp"
#include "game/model/PlayerModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Each listed name that is a tab of the table, parsed once; a name listed twice is a fault.
template <class Collection, class Build>
void LoadTabs(const AttrDic& table, const AttrDic& globals, const char* listKey,
              std::map<std::string, std::shared_ptr<Collection>>& into, Build build) {
  AttrPtr<Attr> names;
  // Without the global list nothing is added; as SetConfig has cleared the map by then, it stays
  // empty.
  if (!globals.TryGet(listKey, names) || !names) return;
  const AttrPtr<AttrList> list = names->AsList();
  for (const auto& entry : *list) {
    const std::string name = entry->AsValue()->ToString();
    AttrPtr<Attr> tab;
    if (!table.TryGet(name, tab)) continue;
    // The tab is parsed before emplace looks at the key, so a repeated name costs a second parse
    // and then throws, with the first collection still in the map.
    if (!into.emplace(name, build(tab)).second)
      throw Engyn::ArgumentError("An item with the same key has already been added. Key: " + name);
  }
}

}  // namespace

void TriviaFeatureModel::SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) {
  // Both maps must be emptied first: a name left from the previous parse would count as listed
  // twice and throw.
  _triviaBucketCollection.clear();
  _levelModelCollection.clear();
  LoadTabs(featureConfig, featureConfigGlobals, kBucketsToLoadKey, _triviaBucketCollection,
           [](const AttrPtr<Attr>& tab) { return TriviaBucketCollectionParser().Parse(tab); });
  LoadTabs(featureConfig, featureConfigGlobals, kLevelsToLoadKey, _levelModelCollection,
           [](const AttrPtr<Attr>& tab) { return std::make_shared<TriviaLevelModelCollection>(tab); });
  FeatureMilestoneDataCollection =
      FeatureMilestoneDataCollectionParser().Parse(FeatureConfig::Require(featureConfig, kMilestonesKey));
  // Inserting only adds, so without this clear a language removed from the config would stay
  // allowed. A language listed twice is simply absorbed by the set.
  AllowedLanguages.clear();
  const AttrPtr<AttrList> languages =
      FeatureConfig::Require(featureConfigGlobals, kAllowedLanguagesKey)->AsList();
  for (const auto& language : *languages) AllowedLanguages.insert(language->AsValue()->ToString());
  TimeLeftRedSeconds = ConfigParser::GetGlobalOrDefaultValue<int32_t>(
      featureConfigGlobals, kTimeLeftRedSecondsKey, kDefaultTimeLeftRedSeconds);
  TimeLeftWarningSfxSeconds = ConfigParser::GetGlobalOrDefaultValue<int32_t>(
      featureConfigGlobals, kTimeLeftWarningSfxSecondsKey, kDefaultTimeLeftWarningSfxSeconds);
}

std::shared_ptr<TriviaBucketCollection> TriviaFeatureModel::GetBucketCollection(const std::string& id) const {
  auto found = _triviaBucketCollection.find(id);
  return found == _triviaBucketCollection.end() ? nullptr : found->second;
}

std::shared_ptr<TriviaLevelModelCollection> TriviaFeatureModel::GetLevelsCollection(
    const std::string& id) const {
  auto found = _levelModelCollection.find(id);
  return found == _levelModelCollection.end() ? nullptr : found->second;
}

bool TriviaFeature::IsUnlockedCustom() const {
  const auto& allowed = _featureModel->AllowedLanguages;
  // Decided before the player is looked up, so an event without a language limit needs no player
  // model.
  if (allowed.empty()) return true;
  // Found at first use: the player model, resolved while the installers initialise, would reach
  // the login's services before they are bound.
  if (!_playerModel) _playerModel = Lanternfold::Dependency::Services::Find<PlayerModel>();
  // With a language limit and no player model found the event stays locked. A failed search leaves
  // the pointer null, so the next call searches again.
  return _playerModel && allowed.contains(_playerModel->CampaignLanguage());
}
