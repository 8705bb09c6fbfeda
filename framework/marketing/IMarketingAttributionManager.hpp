#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Marketing {

// A tracking hook: event name, its data, a callback (may be empty).
using TrackEventDelegate =
    std::function<void(const std::string& eventName, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                       Base::ErrorDelegate callback)>;

// The attribution trackers by name, told of the player and the install once the game has loaded.
class IMarketingAttributionManager : public virtual Engyn::IDisposable {
 public:
  // A second tracker of the same name is refused (InvalidOperationError).
  virtual void AddTracker(std::shared_ptr<IMarketingTracker> tracker) = 0;
  // None when no tracker has the name.
  virtual std::shared_ptr<IMarketingTracker> GetTracker(const std::string& name) const = 0;
  virtual void OnGameLoaded() = 0;
  virtual void TrackInstall() = 0;
  virtual bool DebugMode() const = 0;
  virtual void SetDebugMode(bool debugMode) = 0;
  virtual void OnTrackerReceivedData(const TrackerAttributionData& data) = 0;
  virtual const TrackEventDelegate& TrackEvent() const = 0;
  virtual void SetTrackEvent(TrackEventDelegate hook) = 0;
};

}  // namespace Lanternfold::Marketing
