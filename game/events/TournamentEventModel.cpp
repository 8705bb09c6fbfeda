/*
 * Builds tournament events either from a configuration row and its look or as a copy of another
 * tournament under a new id and times. Duplicate goes through the copying constructor, so the copy
 * keeps the look while EventModel handles the common fields. The constructors here leave
 * OnTryTriggerTutorial at its default.
 */
#include "game/events/TournamentEventModel.hpp"

// The look is copied field by field, so a field added to the class has to be added here too;
// otherwise duplicates silently get its default, as ShowRankingPosition would fall back to false.
TournamentEventModel::TournamentEventModel(const TournamentEventModel& other, std::string newEventId,
                                           int64_t start, int64_t end)
    : EventModel(other, std::move(newEventId), start, end),
      ButtonPositionColor(other.ButtonPositionColor),
      EnterLevelPopupDescriptionTid(other.EnterLevelPopupDescriptionTid),
      EventBackgroundFinished(other.EventBackgroundFinished),
      EventBackgroundPlaying(other.EventBackgroundPlaying),
      EventBigIcon(other.EventBigIcon),
      EventRibbon(other.EventRibbon),
      EventSmallIcon(other.EventSmallIcon),
      PopupTitleTid(other.PopupTitleTid),
      PreviewPopupDescriptionTid(other.PreviewPopupDescriptionTid),
      PreviewPopupTitleTid(other.PreviewPopupTitleTid),
      ShowRankingPosition(other.ShowRankingPosition) {}

std::shared_ptr<EventModel> TournamentEventModel::Duplicate(const std::string& tournamentId,
                                                            int64_t startTimeStamp,
                                                            int64_t endTimeStamp) const {
  return std::make_shared<TournamentEventModel>(*this, tournamentId, startTimeStamp, endTimeStamp);
}

// The five texts from eventRibbon to eventBackgroundPlaying share one type, and so do the three
// Tid arguments after the colour. Swapped arguments would still compile, so the order has to match
// the call in TournamentEventParser::Parse.
TournamentEventModel::TournamentEventModel(
    const Lanternfold::Attributes::Attr& row, Tid enterLevelPopupDescriptionTid, std::string eventRibbon,
    std::string eventSmallIcon, std::string eventBigIcon, std::string eventBackgroundFinished,
    std::string eventBackgroundPlaying, Engyn::Color buttonPositionColor, Tid previewPopupTitleTid,
    Tid previewPopupDescriptionTid, Tid popupTitleTid, bool showRankingPosition)
    : EventModel(row),
      ButtonPositionColor(buttonPositionColor),
      EnterLevelPopupDescriptionTid(std::move(enterLevelPopupDescriptionTid)),
      EventBackgroundFinished(std::move(eventBackgroundFinished)),
      EventBackgroundPlaying(std::move(eventBackgroundPlaying)),
      EventBigIcon(std::move(eventBigIcon)),
      EventRibbon(std::move(eventRibbon)),
      EventSmallIcon(std::move(eventSmallIcon)),
      PopupTitleTid(std::move(popupTitleTid)),
      PreviewPopupDescriptionTid(std::move(previewPopupDescriptionTid)),
      PreviewPopupTitleTid(std::move(previewPopupTitleTid)),
      ShowRankingPosition(showRankingPosition) {}
