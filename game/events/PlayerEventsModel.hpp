#pragma once
#include "game/model/RawPlayerSection.hpp"

// The events' trophies and saved event models, section "player_events" ({"events",
// "trophies"}); kept as read until events are installed.
class PlayerEventsModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "player_events";

  explicit PlayerEventsModel(const Lanternfold::Attributes::AttrDic& playerModelData)
      : Section(playerModelData, kKey) {}
  void Serialize(Lanternfold::Attributes::AttrDic& playerModelData) const {
    Section.Serialize(playerModelData, kKey);
  }

  RawPlayerSection Section;
};
