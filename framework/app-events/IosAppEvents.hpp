#pragma once
#include <string_view>

#include "framework/app-events/BaseAppEvents.hpp"

namespace Lanternfold::AppEvents {

// The phone component fed by the native side's status texts, sent by object name after it was
// handed the name at creation; statuses held before the first frame come at its flush.
class IosAppEvents : public BaseAppEvents {
  ENGYN_TYPE(IosAppEvents, (BaseAppEvents))
 public:
  enum class Status {
    FIRSTBOOT = 0,
    ACTIVE = 1,
    BACKGROUND = 2,
    WILLGOBACKGROUND = 3,
    WILLGOFOREGROUND = 4,
    MEMORYWARNING = 5,
    UPDATEDSOURCE = 6,
  };

  IosAppEvents();

  // One status text, upper-cased before it is read; ArgumentError for an unknown one.
  void OnStatus(std::string_view status);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Status _previous = Status::FIRSTBOOT;
};

}  // namespace Lanternfold::AppEvents
