#pragma once
#include <cstdint>
#include <string>

#include "game/events/PlayerEventModel.hpp"
#include "platform/engyn/core/Color.hpp"

// The player's record of one tournament: what they have seen of it, and a copy of its look, its
// reward table and its end, so that a finished tournament can still be shown and settled.
class PlayerEventTournamentModel : public PlayerEventModel {
 public:
  PlayerEventTournamentModel(InitializationData data, bool discovered, bool enterLevelTutorialShown,
                             std::string eventBigIcon, std::string eventRibbon, std::string eventBanner,
                             Tid ribbonText, std::string rankingBackgroundFinished,
                             Engyn::Color buttonPositionColor, std::string rewardConfig, int64_t endTimestamp)
      : PlayerEventModel(std::move(data)),
        Discovered(discovered),
        EnterLevelTutorialShown(enterLevelTutorialShown),
        EventBigIcon(std::move(eventBigIcon)),
        EventRibbon(std::move(eventRibbon)),
        EventBanner(std::move(eventBanner)),
        RankingBackgroundFinished(std::move(rankingBackgroundFinished)),
        RibbonText(std::move(ribbonText)),
        ButtonPositionColor(buttonPositionColor),
        RewardConfig(std::move(rewardConfig)),
        EndTimestamp(endTimestamp) {}

  EventModel::EventType Type() const override { return EventModel::EventType::TOURNAMENT; }
  // Until its reward is settled, whatever the state of the event.
  bool ShouldBeSaved(const GameModel*) const override { return !Rewarded; }

  bool Discovered = false;
  bool EnterLevelTutorialShown = false;
  std::string EventBigIcon;
  std::string EventRibbon;
  std::string EventBanner;
  std::string RankingBackgroundFinished;
  Tid RibbonText;
  Engyn::Color ButtonPositionColor = Engyn::Color::white();
  std::string RewardConfig;
  int64_t EndTimestamp = 0;
};
