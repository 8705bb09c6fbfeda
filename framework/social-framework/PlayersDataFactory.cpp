/*
 * Builds a ranking from a reply in fixed steps: the object is made by a virtual method, filled
 * with the shared fields, then passed to a second virtual method for a game's own fields. An
 * override of that last step therefore sees the players already in place.
 */
#include "framework/social-framework/PlayersDataFactory.hpp"

#include "framework/base/Log.hpp"
#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

std::shared_ptr<PlayersRanking> PlayersDataFactory::CreateRankingData(const Attributes::AttrDic& dic) {
  auto ranking = CreateCustomRanking();
  ParseRankingData(*ranking, dic);
  ParseCustomRanking(*ranking, dic);
  return ranking;
}

void PlayersDataFactory::ParseRankingData(PlayersRanking& ranking, const Attributes::AttrDic& dic) const {
  // The ranking stays empty, but CreateRankingData still runs the custom step and returns it.
  if (!_playerFactory) {
    Base::Log::w(SocialDictionary::Tag, "no player factory to read the players' ranking");
    return;
  }
  auto entries = SocialDictionary::Dic(dic, RankingKey);
  for (const auto& [key, node] : *entries)
    if (auto entry = SocialDictionary::Entry(node, RankingKey))
      ranking.Add(_playerFactory->CreateSocialPlayer(*entry));
  // Comes after the loop because the rank is used as an index into the filled list.
  if (!dic.ContainsKey(MeKey) || !dic.ContainsKey(MyRankKey)) return;
  // A "me" that is no player leaves the local player out rather than placing an empty one.
  if (auto me = SocialDictionary::Entry(dic.Get(MeKey), MeKey))
    ranking.InsertLocalPlayerInRanking(_playerFactory->CreateSocialPlayer(*me),
                                       SocialDictionary::Int(dic, MyRankKey));
}

std::shared_ptr<PlayersRanking> PlayersDataFactory::CreateCustomRanking() {
  return std::make_shared<PlayersRanking>();
}

void PlayersDataFactory::ParseCustomRanking(PlayersRanking&, const Attributes::AttrDic&) {}

}  // namespace Lanternfold::Social
