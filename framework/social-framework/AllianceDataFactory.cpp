/*
 * Turns server dictionaries into alliances, summaries, rankings and search results, and turns
 * edits and searches back into dictionaries. Each create method makes the object, fills the
 * standard fields and then runs a custom step, which in this class does nothing. Ranking and
 * search entries go through the same summary reader. The same value has different keys by
 * direction and record, so a key changed in one place must not be copied blindly to the others.
 */
#include "framework/social-framework/AllianceDataFactory.hpp"

#include "framework/base/Log.hpp"
#include "framework/social-framework/AlliancePlayerBasic.hpp"
#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using D = SocialDictionary;

namespace {
// The rank of every candidate when no rank rules were given.
constexpr int32_t FallbackDefaultRank = 2;
}  // namespace

// Builds the summary from an alliance in memory: the counts and the score are worked out at this
// moment and do not follow later changes.
std::shared_ptr<AllianceBasicData> AllianceDataFactory::CreateBasicData(const Alliance& alliance) {
  auto data = CreateCustomAllianceBasicData();
  ParseAllianceBasicData(*data, alliance);
  ParseCustomAllianceBasicData(*data, alliance);
  return data;
}

std::shared_ptr<AllianceBasicData> AllianceDataFactory::CreateBasicData(const AttrDic& dic) {
  auto data = CreateCustomAllianceBasicData();
  ParseAllianceBasicData(*data, dic);
  ParseCustomAllianceBasicData(*data, dic);
  return data;
}

void AllianceDataFactory::ParseAllianceBasicData(AllianceBasicData& data, const Alliance& alliance) {
  data.Id = alliance.Id;
  data.Name = alliance.Name;
  data.Avatar = alliance.Avatar;
  data.AccessType = alliance.AccessType;
  data.Requirement = alliance.Requirement;
  data.ActivityIndicator = alliance.ActivityIndicator;
  data.IsNewAlliance = alliance.IsNewAlliance;
  data.Members = alliance.Members();
  data.Candidates = alliance.Candidates();
  data.Score = alliance.Score();
}

// The requirement is "minPowerToJoin" here, "minLevel" in the full alliance and "minimum_score"
// when sent. The access type is "type" here and when sent, but "allianceType" in the full record.
void AllianceDataFactory::ParseAllianceBasicData(AllianceBasicData& data, const AttrDic& dic) {
  data.Id = D::Text(dic, "id");
  data.Name = D::Text(dic, "name");
  data.Avatar = D::Int(dic, "avatar");
  data.AccessType = D::Int(dic, "type");
  data.Members = D::Int(dic, "member_count");
  data.Candidates = D::Int(dic, "requests");
  data.Score = D::Int(dic, "score");
  data.Requirement = D::Int(dic, "minPowerToJoin");
  data.ActivityIndicator = D::Int(dic, "activityIndicator");
  data.IsNewAlliance = D::Bool(dic, "newAlliance");
}

std::shared_ptr<Alliance> AllianceDataFactory::CreateAlliance(const std::string& allianceId,
                                                              const AttrDic& dic) {
  auto alliance = CreateCustomAlliance();
  // The id comes from the caller, not from the dictionary, and must be set before parsing, which
  // copies it into each player's alliance data.
  alliance->Id = allianceId;
  ParseAlliance(*alliance, dic);
  ParseCustomAlliance(*alliance, dic);
  return alliance;
}

Alliance::PlayerList AllianceDataFactory::ReadPlayers(const AttrDic& info, std::string_view key) const {
  Alliance::PlayerList players;
  // Without a player factory the alliance is still created, only with no members or candidates;
  // the log is the sole sign of it.
  if (!_playerFactory) {
    Base::Log::w(D::Tag, "no player factory to read the alliance's players");
    return players;
  }
  auto entries = D::List(info, key);
  // An entry that cannot be read is skipped, so the list may be shorter than what was sent.
  for (const auto& node : *entries)
    if (auto entry = D::Entry(node, key)) players.push_back(_playerFactory->CreateSocialPlayer(*entry));
  return players;
}

// The alliance's own fields are read before its players, because the name and avatar are copied
// into every player that has alliance basic data.
void AllianceDataFactory::ParseAlliance(Alliance& alliance, const AttrDic& dic) const {
  auto info = D::Dic(dic, "alliance_info");
  alliance.Name = D::Text(*info, "name");
  alliance.Description = D::Text(*info, "description");
  alliance.Message = D::Text(*info, "welcome_message");
  alliance.Requirement = D::Int(*info, "minLevel");
  alliance.AccessType = D::Int(*info, "allianceType");
  // Only a missing key gives avatar 1; a 0 that was sent goes through the normal reading.
  alliance.Avatar = info->ContainsKey("avatarId") ? D::Int(*info, "avatarId") : 1;
  alliance.ActivityIndicator = D::Int(*info, "activityIndicator");
  alliance.IsNewAlliance = D::Bool(*info, "newAlliance");

  const int32_t defaultRank = Ranks ? Ranks->DefaultRank() : FallbackDefaultRank;
  Alliance::PlayerList candidates = ReadPlayers(*info, "candidates");
  // The player factory knows nothing of the surrounding alliance, so its data is filled in here. A
  // candidate's rank is overwritten with the default, whatever was read for it.
  for (const auto& candidate : candidates) {
    if (auto basic = candidate->GetComponent<AlliancePlayerBasic>()) {
      basic->Rank = defaultRank;
      basic->Id = alliance.Id;
      basic->Name = alliance.Name;
      basic->Avatar = alliance.Avatar;
    }
  }
  // Added in one call, so the list is sorted once and not once for each player.
  alliance.AddCandidates(candidates);
  Alliance::PlayerList members = ReadPlayers(*info, "members");
  // Unlike the candidates, the members keep the rank that came with them.
  for (const auto& member : members) {
    if (auto basic = member->GetComponent<AlliancePlayerBasic>()) {
      basic->Id = alliance.Id;
      basic->Name = alliance.Name;
      basic->Avatar = alliance.Avatar;
    }
  }
  alliance.AddMembers(members);
}

// With no base to compare with, this gives the full set of fields, as for a new alliance.
AttrPtr<AttrDic> AllianceDataFactory::SerializeAlliance(const Alliance& alliance) {
  return SerializeAlliance(nullptr, alliance);
}

// Only what differs from the base is written. Changing just the name from "Ash" to "Birch" gives a
// dictionary with "name" alone, and no change gives an empty one.
AttrPtr<AttrDic> AllianceDataFactory::SerializeAlliance(const Alliance* baseAlliance,
                                                        const Alliance& modifiedAlliance) {
  auto dic = MakeAttr<AttrDic>();
  SerializeAllianceDiff(baseAlliance, modifiedAlliance, *dic);
  SerializeCustomAllianceDiff(baseAlliance, modifiedAlliance, *dic);
  return dic;
}

void AllianceDataFactory::SerializeAllianceDiff(const Alliance* baseAlliance,
                                                const Alliance& modifiedAlliance, AttrDic& dic) const {
  // Stands in for the base's numbers when there is no base, so that a 0 differs from it and is
  // still written.
  constexpr int32_t unset = -1;
  AddStringDiff(dic, "name", baseAlliance ? &baseAlliance->Name : nullptr, modifiedAlliance.Name);
  AddStringDiff(dic, "description", baseAlliance ? &baseAlliance->Description : nullptr,
                modifiedAlliance.Description);
  AddStringDiff(dic, "welcome_message", baseAlliance ? &baseAlliance->Message : nullptr,
                modifiedAlliance.Message);
  AddIntDiff(dic, "minimum_score", baseAlliance ? baseAlliance->Requirement : unset,
             modifiedAlliance.Requirement);
  AddIntDiff(dic, "type", baseAlliance ? baseAlliance->AccessType : unset, modifiedAlliance.AccessType);
  AddIntDiff(dic, "avatar", baseAlliance ? baseAlliance->Avatar : unset, modifiedAlliance.Avatar);
}

void AllianceDataFactory::AddStringDiff(AttrDic& dic, std::string_view key, const std::string* currentData,
                                        const std::string& newData) {
  // A null base means there is nothing to compare with, so the text is written even when it is
  // empty. An emptied description also differs from its base and is sent as "".
  if (!currentData || *currentData != newData) dic.SetValue(key, newData);
}

void AllianceDataFactory::AddIntDiff(AttrDic& dic, std::string_view key, int32_t currentData,
                                     int32_t newData) {
  if (currentData != newData) dic.SetValue(key, newData);
}

// Brings the local alliance up to date with an edit. It copies the same six fields that the diff
// sends; the id, the activity indicator, the new-alliance mark and both player lists stay as they
// were.
void AllianceDataFactory::UpdateAllianceData(Alliance& baseAlliance, const Alliance& modifiedAlliance) {
  baseAlliance.Name = modifiedAlliance.Name;
  baseAlliance.Description = modifiedAlliance.Description;
  baseAlliance.Message = modifiedAlliance.Message;
  baseAlliance.Avatar = modifiedAlliance.Avatar;
  baseAlliance.AccessType = modifiedAlliance.AccessType;
  baseAlliance.Requirement = modifiedAlliance.Requirement;
  UpdateCustomAllianceData(baseAlliance, modifiedAlliance);
}

std::shared_ptr<AlliancesRanking> AllianceDataFactory::CreateRankingData(const AttrDic& dic) {
  auto ranking = CreateCustomRanking();
  ParseRankingData(*ranking, dic);
  ParseCustomRanking(*ranking, dic);
  return ranking;
}

void AllianceDataFactory::ParseRankingData(AlliancesRanking& ranking, const AttrDic& dic) {
  auto entries = D::Dic(dic, "ranking");
  // The ranking is a dictionary of entries, while the search result is a list. The entries' keys
  // are not used, so they are added in the order the dictionary gives them.
  for (const auto& [key, node] : *entries)
    if (auto entry = D::Entry(node, "ranking")) ranking.Add(CreateBasicData(*entry));
  // Without a readable "me" the player's position and alliance keep the values the ranking object
  // was made with.
  if (dic.ContainsKey("me")) {
    if (auto me = D::Entry(dic.Get("me"), "me")) {
      // The position stands beside the alliance's fields in the same entry, so the entry is read
      // twice: once for the rank and once as a summary.
      ranking.PlayerAlliancePosition = D::Int(*me, "rank");
      ranking.PlayerAllianceData = CreateBasicData(*me);
    }
  }
  ranking.Score = D::Int(dic, "monster_power");
}

AttrPtr<AttrDic> AllianceDataFactory::SerializeSearchData(const AlliancesSearch& search) {
  auto dic = MakeAttr<AttrDic>();
  // The filter is written even when it is empty, so the key is always there.
  dic->SetValue("filter_name", search.Filter);
  SerializeCustomSearch(search, *dic);
  return dic;
}

std::shared_ptr<AlliancesSearchResult> AllianceDataFactory::CreateSearchResultData(const AttrDic& dic) {
  auto result = CreateCustomSearchResult();
  ParseSearchResultData(*result, dic);
  ParseCustomSearchResult(*result, dic);
  return result;
}

void AllianceDataFactory::ParseSearchResultData(AlliancesSearchResult& search, const AttrDic& dic) {
  auto entries = D::List(dic, "search");
  for (const auto& node : *entries)
    if (auto entry = D::Entry(node, "search")) search.Add(CreateBasicData(*entry));
  // This score is read from the top level of the answer and belongs to the whole result; each
  // entry has its own "score".
  search.Score = D::Int(dic, "monster_power");
}

// From here on are the custom steps. Those that create return the plain type, and the others leave
// their arguments untouched. Each runs after the standard fields are filled, so it can rely on
// them and may replace them.
std::shared_ptr<AllianceBasicData> AllianceDataFactory::CreateCustomAllianceBasicData() {
  return std::make_shared<AllianceBasicData>();
}
void AllianceDataFactory::ParseCustomAllianceBasicData(AllianceBasicData&, const AttrDic&) {}
void AllianceDataFactory::ParseCustomAllianceBasicData(AllianceBasicData&, const Alliance&) {}
std::shared_ptr<Alliance> AllianceDataFactory::CreateCustomAlliance() {
  return std::make_shared<Alliance>();
}
void AllianceDataFactory::ParseCustomAlliance(Alliance&, const AttrDic&) {}
// Runs on the same dictionary after the standard diff, with a null base when the whole alliance is
// being written.
void AllianceDataFactory::SerializeCustomAllianceDiff(const Alliance*, const Alliance&, AttrDic&) {}
std::shared_ptr<AlliancesRanking> AllianceDataFactory::CreateCustomRanking() {
  return std::make_shared<AlliancesRanking>();
}
void AllianceDataFactory::ParseCustomRanking(AlliancesRanking&, const AttrDic&) {}
void AllianceDataFactory::SerializeCustomSearch(const AlliancesSearch&, AttrDic&) {}
std::shared_ptr<AlliancesSearchResult> AllianceDataFactory::CreateCustomSearchResult() {
  return std::make_shared<AlliancesSearchResult>();
}
void AllianceDataFactory::ParseCustomSearchResult(AlliancesSearchResult&, const AttrDic&) {}
void AllianceDataFactory::UpdateCustomAllianceData(Alliance&, const Alliance&) {}

}  // namespace Lanternfold::Social
