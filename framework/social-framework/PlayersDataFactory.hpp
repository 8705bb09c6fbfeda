#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/social-framework/PlayersRanking.hpp"
#include "framework/social-framework/SocialPlayerFactory.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// Reads a players' ranking answer; a game derives it to make and fill its own ranking class.
class PlayersDataFactory : public Engyn::Object {
 public:
  static constexpr std::string_view RankingKey = "ranking";
  static constexpr std::string_view MeKey = "me";
  static constexpr std::string_view MyRankKey = "my_rank";

  const std::shared_ptr<SocialPlayerFactory>& PlayerFactory() const { return _playerFactory; }
  void SetPlayerFactory(std::shared_ptr<SocialPlayerFactory> factory) { _playerFactory = std::move(factory); }

  std::shared_ptr<PlayersRanking> CreateRankingData(const Attributes::AttrDic& dic);
  // The values of "ranking" (a list read as its items in order) appended as players; then the player
  // of "me" placed at "my_rank" when both are present.
  void ParseRankingData(PlayersRanking& ranking, const Attributes::AttrDic& dic) const;

  virtual std::shared_ptr<PlayersRanking> CreateCustomRanking();
  virtual void ParseCustomRanking(PlayersRanking& ranking, const Attributes::AttrDic& dic);

 private:
  std::shared_ptr<SocialPlayerFactory> _playerFactory;
};

}  // namespace Lanternfold::Social
