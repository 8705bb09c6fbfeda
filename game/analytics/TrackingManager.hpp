#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Object.hpp"

class IBoardTrackingInfoHelper;

// The game's analytics manager, as far as the wallet tracks its changes: each economy event's
// arguments go to the sink, which builds and sends the event. Without a sink nothing is tracked.
class TrackingManager : public Engyn::Object {
 public:
  struct EconomyTrackData {
    QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::NONE;
    std::string Resource;
    int64_t Amount = 0;
    IBoardTrackingInfoHelper* BaseBoard = nullptr;
    std::string Category;
    std::string Subcategory;
    std::string ItemReference;
  };
  using EconomySink = std::function<void(const EconomyTrackData&)>;

  void SetEconomySink(EconomySink sink) { _economySink = std::move(sink); }

  virtual void EconomyTrack(QPResourcesUtils::ResourceType resourceType, std::string_view resource,
                            int64_t amount, IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                            std::string_view subcategory, std::string_view itemReference) {
    if (!_economySink) return;
    _economySink(EconomyTrackData{resourceType, std::string(resource), amount, baseBoard,
                                  std::string(category), std::string(subcategory),
                                  std::string(itemReference)});
  }

 private:
  EconomySink _economySink;
};
