#pragma once
#include <memory>

#include "game/ads-notifications/AdsSource.hpp"
#include "game/board/ui/NormalBoardController.hpp"

class MatchInfo;

// The board of a duel: a campaign board of the duel's game type that keeps its match. The duel's
// rules (claimed words, the opponent, the bot) come with the duel itself.
class MultiplayerBoardController : public NormalBoardController {
 public:
  MultiplayerBoardController(std::shared_ptr<::MatchInfo> matchInfo,
                             std::shared_ptr<::HintManager> hintManager,
                             ::BoardSceneController* boardSceneController);

  const std::shared_ptr<::MatchInfo>& MatchInfo() const { return _matchInfo; }
  // The campaign's data with the match's "match_id".
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;
  AdsSource GetAdsSource() const override { return AdsSource::PushLevelEndMultiplayer; }

 private:
  std::shared_ptr<::MatchInfo> _matchInfo;
};
