#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/events/EventModel.hpp"
#include "platform/engyn/core/Color.hpp"

class LevelModelCollection;
class MapConfig;

// The look of a level event's map, timer and board; a colour left out keeps the usual look.
struct EventVisualConfig {
  std::string NodeImage;
  std::string NodeImagePressed;
  std::string EndPathNodeImage;
  std::string TimerBackground;
  std::string PortraitContainerImage;
  std::optional<Engyn::Color> NodeTextColor;
  std::optional<Engyn::Color> NodeActiveTextColor;
  std::optional<Engyn::Color> NodeBlockedTextColor;
  std::optional<Engyn::Color> TimerTextColor;
  std::optional<Engyn::Color> BoardColor;
  std::optional<Engyn::Color> TextColor;
  std::optional<Engyn::Color> WheelLetterColor;
};

// An event of type LEVELS: its own levels on a map of their own.
class LevelEventModel : public EventModel {
 public:
  using EventModel::EventModel;
  // The row's common fields with the event's levels, map and look.
  LevelEventModel(const Lanternfold::Attributes::Attr& row, EventVisualConfig visual,
                  std::shared_ptr<::LevelModelCollection> levels, std::shared_ptr<::MapConfig> map,
                  std::string levelMusicPath, std::string mapMusicPath);
  ~LevelEventModel() override;

  EventType Type() const override { return EventType::LEVELS; }
  // The number of distinct levels; 0 without levels.
  int32_t NumberOfLevels() const;

  EventVisualConfig EventVisual;
  // None for an event known by its times alone.
  std::shared_ptr<::LevelModelCollection> LevelModelCollection;
  // Parsed, never played: the event plays no music of its own.
  std::string LevelMusicPath;
  std::shared_ptr<::MapConfig> MapConfig;
  std::string MapMusicPath;
};
