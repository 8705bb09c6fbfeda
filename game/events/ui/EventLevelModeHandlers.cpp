/*
 * Assembles the handlers a game mode screen needs to play a level event. Event-specific parts
 * cover the end-of-level save, the end popup, the level source, tracking and the map, while
 * standard parts fill the remaining slots. The parts share the same record and event, so they work
 * on one state of progress. The short constructor only fetches the services and hands over to the
 * long one, which does all the building and then sets the time stamp.
 */
#include "game/events/ui/EventLevelModeHandlers.hpp"

#include "game/events/EventLevelModeMapModelProvider.hpp"
#include "game/events/EventLevelProvider.hpp"
#include "game/events/EventLevelTrackingHandler.hpp"
#include "game/events/LevelEventEndLevelSaveHandler.hpp"
#include "game/events/LevelEventLevelEndPopupHandler.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/events/ui/EventLevelMapModifier.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/EmptyContentHandler.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "game/modes/ui/StaticBoardModifier.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

// The body stays empty because the delegated constructor already sets the time stamp, so it
// happens once for each object.
EventLevelModeHandlers::EventLevelModeHandlers(const std::shared_ptr<PlayerEventLevelsModel>& record,
                                               const std::shared_ptr<LevelEventModel>& event)
    : EventLevelModeHandlers(record, event, ModeServices::FromRoot()) {}

// The handlers reach the base by position, so a new one must go in the base's order; the bare {}
// fills the slot between tracking and the map modifier with a default value. A null event gives
// the board modifier three empty colours and a null record gives a null collectible remover, while
// the other parts receive both pointers as they are. Of the services, only SocialUsers is read
// here.
EventLevelModeHandlers::EventLevelModeHandlers(const std::shared_ptr<PlayerEventLevelsModel>& record,
                                               const std::shared_ptr<LevelEventModel>& event,
                                               const ModeServices& services)
    : GameModeScreen(
          std::make_unique<LevelEventEndLevelSaveHandler>(record),
          // Looked up: the offers' handler is a screen service, no part of the modes' record.
          std::make_unique<StandardStartLevelPopupHandler>(RootServices::TryResolve<OfferPopupUIHandler>()),
          std::make_unique<LevelEventLevelEndPopupHandler>(record, event),
          std::make_unique<::EndLevelPopupView>(), std::make_unique<EventLevelProvider>(record, event),
          // An event level in progress is neither saved nor restored.
          std::make_unique<StandardSaveLevelHandler>(false),
          std::make_unique<EventLevelTrackingHandler>(record), {},
          std::make_unique<EventLevelMapModifier>(event, record, services.SocialUsers),
          // The event's music paths are read but played by nothing.
          std::make_unique<StandardMusicHandler>(),
          std::make_unique<StaticBoardModifier>(event ? event->EventVisual.BoardColor : std::nullopt,
                                                event ? event->EventVisual.TextColor : std::nullopt,
                                                event ? event->EventVisual.WheelLetterColor : std::nullopt),
          std::make_unique<EventLevelModeMapModelProvider>(record, event),
          std::make_unique<StandardGameModeFactory>(), record ? record->CollectibleRemover() : nullptr,
          std::make_unique<EmptyContentHandler>()) {
  // Stamped, never compared: the game-type reminders read when each type was last played.
  GameTypeUtils::SetLastPlayedTimeStamp(GameType::EVENT);
}
