#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/utils/EnumUtils.hpp"
#include "game/analytics/FunnelStep.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Object.hpp"

class IBoardTrackingInfoHelper;

// The game's analytics manager, as far as the wallet and the new-player funnel track: each
// economy event's arguments and each funnel step go to their sink, which builds and sends the
// event. Without a sink nothing is tracked. Also the tracking names of enumerators.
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
  using FunnelSink = std::function<void(FunnelStep)>;

  void SetEconomySink(EconomySink sink) { _economySink = std::move(sink); }
  void SetFunnelSink(FunnelSink sink) { _funnelSink = std::move(sink); }

  // One step of the new-player funnel.
  virtual void TrackFunnelStep(FunnelStep step) {
    if (_funnelSink) _funnelSink(step);
  }

  virtual void EconomyTrack(QPResourcesUtils::ResourceType resourceType, std::string_view resource,
                            int64_t amount, IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                            std::string_view subcategory, std::string_view itemReference) {
    if (!_economySink) return;
    _economySink(EconomyTrackData{resourceType, std::string(resource), amount, baseBoard,
                                  std::string(category), std::string(subcategory),
                                  std::string(itemReference)});
  }
  // With the resource's configuration name.
  void EconomyTrack(QPResourcesUtils::ResourceType resourceType, int64_t amount,
                    IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                    std::string_view subcategory, std::string_view itemReference) {
    EconomyTrack(resourceType, QPResourcesUtils::ResourceTypeToName(resourceType), amount, baseBoard,
                 category, subcategory, itemReference);
  }

  // The enumerator's name in lower case, with an underscore before each capital that is not the
  // first character and does not follow another capital: AutoRefill gives "auto_refill".
  template <class T>
  static std::string GetTrackingString(T value) {
    return GetTrackingString(std::string_view(Lanternfold::Utils::EnumUtils<T>::GetName(value)));
  }
  static std::string GetTrackingString(std::string_view name);

 private:
  EconomySink _economySink;
  FunnelSink _funnelSink;
};
