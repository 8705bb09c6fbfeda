/*
 * Translates between the server's attribute dictionaries and the alliance records the game works
 * with. Basic data, whole alliances, rankings and search results are built from dictionaries,
 * while alliances and searches are also written back as request arguments. Beside the fixed entry
 * points stand virtual hooks, grouped by record, through which a game creates its own record types
 * and handles its own keys. The rank manager is injected, but the player factory has to be handed
 * over separately before it can be used.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/social-framework/Alliance.hpp"
#include "framework/social-framework/AlliancesRanking.hpp"
#include "framework/social-framework/AlliancesSearch.hpp"
#include "framework/social-framework/IRankManager.hpp"
#include "framework/social-framework/SocialPlayerFactory.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// Reads and writes every alliance dictionary the server exchanges: details, summaries, rankings,
// searches and the properties of a created or edited alliance. A game derives it through the
// Custom hooks to extend the records.
class AllianceDataFactory : public Engyn::Object {
 public:
  // Declares Ranks alone; the player factory is no injected dependency and arrives through
  // SetPlayerFactory.
  static void DescribeDependencies(Dependency::InjectionDescriptor<AllianceDataFactory>& d) {
    d.Field(&AllianceDataFactory::Ranks, Dependency::RequiredDependency());
  }

  std::shared_ptr<IRankManager> Ranks;

  // Null until SetPlayerFactory has run. The reference is to the member itself, so a later call to
  // the setter changes what a kept reference sees.
  const std::shared_ptr<SocialPlayerFactory>& PlayerFactory() const { return _playerFactory; }
  // AlliancesManager::Init passes the social manager's own factory, so component factories
  // registered there are shared with this object.
  void SetPlayerFactory(std::shared_ptr<SocialPlayerFactory> factory) { _playerFactory = std::move(factory); }

  std::shared_ptr<AllianceBasicData> CreateBasicData(const Alliance& alliance);
  std::shared_ptr<AllianceBasicData> CreateBasicData(const Attributes::AttrDic& dic);
  // The alliance's id is the one asked for, never read from the dictionary.
  std::shared_ptr<Alliance> CreateAlliance(const std::string& allianceId, const Attributes::AttrDic& dic);
  void ParseAlliance(Alliance& alliance, const Attributes::AttrDic& dic) const;
  // The manager adds "user_id" to the returned dictionary before sending it, so the result must be
  // non-null and free to modify.
  Attributes::AttrPtr<Attributes::AttrDic> SerializeAlliance(const Alliance& alliance);
  // Only the properties that differ from `baseAlliance`; without one, every text and every int
  // other than -1.
  Attributes::AttrPtr<Attributes::AttrDic> SerializeAlliance(const Alliance* baseAlliance,
                                                             const Alliance& modifiedAlliance);
  void SerializeAllianceDiff(const Alliance* baseAlliance, const Alliance& modifiedAlliance,
                             Attributes::AttrDic& dic) const;
  // `currentData` null stands for an unset text.
  static void AddStringDiff(Attributes::AttrDic& dic, std::string_view key, const std::string* currentData,
                            const std::string& newData);
  static void AddIntDiff(Attributes::AttrDic& dic, std::string_view key, int32_t currentData,
                         int32_t newData);
  // AlliancesManager::EditAlliance calls this after the server has accepted the edit, and with a
  // base that is not null.
  void UpdateAllianceData(Alliance& baseAlliance, const Alliance& modifiedAlliance);
  std::shared_ptr<AlliancesRanking> CreateRankingData(const Attributes::AttrDic& dic);
  // As with a created alliance, the caller writes "user_id" into the result, so it must be a
  // non-null dictionary of its own.
  Attributes::AttrPtr<Attributes::AttrDic> SerializeSearchData(const AlliancesSearch& search);
  std::shared_ptr<AlliancesSearchResult> CreateSearchResultData(const Attributes::AttrDic& dic);

  // None of the hooks is pure, so a game overrides just those it needs.
  virtual std::shared_ptr<AllianceBasicData> CreateCustomAllianceBasicData();
  // Overloaded with the Alliance version below: a derived class that overrides one hides the other
  // from calls by name on that class unless it adds a using declaration.
  virtual void ParseCustomAllianceBasicData(AllianceBasicData& data, const Attributes::AttrDic& dic);
  virtual void ParseCustomAllianceBasicData(AllianceBasicData& data, const Alliance& alliance);
  virtual std::shared_ptr<Alliance> CreateCustomAlliance();
  virtual void ParseCustomAlliance(Alliance& alliance, const Attributes::AttrDic& dic);
  virtual void SerializeCustomAllianceDiff(const Alliance* baseAlliance, const Alliance& modifiedAlliance,
                                           Attributes::AttrDic& dic);
  virtual std::shared_ptr<AlliancesRanking> CreateCustomRanking();
  virtual void ParseCustomRanking(AlliancesRanking& ranking, const Attributes::AttrDic& dic);
  virtual void SerializeCustomSearch(const AlliancesSearch& search, Attributes::AttrDic& dic);
  virtual std::shared_ptr<AlliancesSearchResult> CreateCustomSearchResult();
  virtual void ParseCustomSearchResult(AlliancesSearchResult& search, const Attributes::AttrDic& dic);
  virtual void UpdateCustomAllianceData(Alliance& baseAlliance, const Alliance& modifiedAlliance);

 private:
  // Static, as is the overload below, so neither can reach Ranks, the player factory or the
  // virtual hooks without being given an object.
  static void ParseAllianceBasicData(AllianceBasicData& data, const Alliance& alliance);
  static void ParseAllianceBasicData(AllianceBasicData& data, const Attributes::AttrDic& dic);
  void ParseRankingData(AlliancesRanking& ranking, const Attributes::AttrDic& dic);
  void ParseSearchResultData(AlliancesSearchResult& search, const Attributes::AttrDic& dic);
  Alliance::PlayerList ReadPlayers(const Attributes::AttrDic& info, std::string_view key) const;

  std::shared_ptr<SocialPlayerFactory> _playerFactory;
};

}  // namespace Lanternfold::Social
