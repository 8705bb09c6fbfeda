/*
 * Declares the cosmetics' tracker, which callers reach through its interface. The event tracker
 * comes either from injection or from the second constructor, and it may be absent.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/progression/IVanityTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

// Sends the cosmetics' events, each with its fields under "vanity".
class VanityTrackingManager : public Engyn::Object, public IVanityTrackingManager {
 public:
  // These names are sent as they stand, so changing one changes the event that is received.
  static constexpr const char* ActiveItemEvent = "vanity.active_item";
  static constexpr const char* RewardItemEvent = "vanity.reward_item";
  static constexpr const char* ScreenOpenEvent = "vanity.screen_open";

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<VanityTrackingManager>& d) {
    // The offline game binds no tracker: nothing is tracked then.
    d.Field(&VanityTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
  }

  // Leaves the tracker null until injection fills the field; events tracked before that are
  // dropped.
  VanityTrackingManager() = default;
  explicit VanityTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker)
      : _tracker(std::move(tracker)) {}

  void ActivateItem(const VanityItem& item) override;
  void RewardItem(const VanityItem& item, const std::string& source) override;
  void ScreenOpen(VanityTrackingScreenSource source) override;
  // Wraps the data under "vanity" itself, so callers pass the bare fields.
  void Track(const std::string& trackId,
             const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& data);

 private:
  // Null when nothing is bound; Track checks it before each send.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
};
