/*
 * Builds a level event's map once, at construction, from the event's cells and a level provider
 * over the record; a null event passes null cells to the loader.
 */
#include "game/events/EventLevelModeMapModelProvider.hpp"

#include "game/events/EventLevelProvider.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"

EventLevelModeMapModelProvider::EventLevelModeMapModelProvider(
    const std::shared_ptr<PlayerEventLevelsModel>& record, const std::shared_ptr<LevelEventModel>& event)
    : _mapModel(MapModelLoader::LoadMapData(event ? event->MapConfig : nullptr,
                                            std::make_shared<EventLevelProvider>(record, event))) {}
