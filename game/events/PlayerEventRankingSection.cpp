/*
 * Carries a stored ranking between the save document and the running game without looking inside
 * it. Loading replaces the dictionary quietly, while SetStoredEventRanking also marks the player
 * as changed.
 */
#include "game/events/PlayerEventRankingSection.hpp"

#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSaveOrder.hpp"

using namespace Lanternfold::Attributes;

void PlayerEventRankingSection::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PlayerEventRankingSection>& d) {
  d.Property(&PlayerEventRankingSection::Game, &PlayerEventRankingSection::SetGame,
             Lanternfold::Dependency::OptionalDependency());
}

int32_t PlayerEventRankingSection::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void PlayerEventRankingSection::Read(const AttrDic& document) {
  _storedEventRanking = document.Get(kKey)->AsDic();
}

void PlayerEventRankingSection::Write(AttrDic& document) const {
  document.Set(kKey, _storedEventRanking);
}

void PlayerEventRankingSection::SetStoredEventRanking(AttrPtr<AttrDic> ranking) {
  _storedEventRanking = ranking ? std::move(ranking) : MakeAttr<AttrDic>();
  // The game is optional and held weakly, so it may be absent; the ranking is then stored with no
  // player marked.
  if (const std::shared_ptr<GameModel> game = Game(); game && game->Player()) game->Player()->MarkChanged();
}
