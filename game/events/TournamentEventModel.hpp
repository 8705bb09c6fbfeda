#pragma once
#include <string>

#include "game/events/EventModel.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"

// An event of type TOURNAMENT, with the look its "tournament_events" row gives it.
class TournamentEventModel : public EventModel {
 public:
  // The common fields of the row; the look stays empty (white position colour).
  explicit TournamentEventModel(const Lanternfold::Attributes::Attr& row) : EventModel(row) {}
  // The common fields of the row and the look of its "tournament_events" element.
  TournamentEventModel(const Lanternfold::Attributes::Attr& row, Tid enterLevelPopupDescriptionTid,
                       std::string eventRibbon, std::string eventSmallIcon, std::string eventBigIcon,
                       std::string eventBackgroundFinished, std::string eventBackgroundPlaying,
                       Engyn::Color buttonPositionColor, Tid previewPopupTitleTid,
                       Tid previewPopupDescriptionTid, Tid popupTitleTid, bool showRankingPosition);
  // The common copy, then every tournament field; OnTryTriggerTutorial starts without subscribers.
  TournamentEventModel(const TournamentEventModel& other, std::string newEventId, int64_t start, int64_t end);
  // A tournament known by its times alone.
  TournamentEventModel(int64_t startTimestamp, int64_t endTimestamp)
      : EventModel(std::string(), startTimestamp, endTimestamp) {}

  EventType Type() const override { return EventType::TOURNAMENT; }
  std::shared_ptr<EventModel> Duplicate(const std::string& tournamentId, int64_t startTimeStamp,
                                        int64_t endTimeStamp) const override;

  // Asks whoever runs the tournament's tutorial to start it.
  void TryTriggerTutorial() { OnTryTriggerTutorial.Raise(*this); }
  Engyn::Event<TournamentEventModel&> OnTryTriggerTutorial;

  Engyn::Color ButtonPositionColor = Engyn::Color::white();
  Tid EnterLevelPopupDescriptionTid;
  std::string EventBackgroundFinished;
  std::string EventBackgroundPlaying;
  std::string EventBigIcon;
  std::string EventRibbon;
  std::string EventSmallIcon;
  Tid PopupTitleTid;
  Tid PreviewPopupDescriptionTid;
  Tid PreviewPopupTitleTid;
  bool ShowRankingPosition = false;
};
