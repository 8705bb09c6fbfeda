#pragma once
#include <cstdint>
#include <memory>

#include "framework/utils/IUpdateable.hpp"
#include "game/store/EndTimeRule.hpp"
#include "game/store/StartTimeRule.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

// An activity window [start, end) on the server clock that checks itself once a second of
// unscaled game time and calls back when it opens or closes. Its first check always calls one
// callback. It leaves the scheduler when it is destroyed, so it ticks only while its owner keeps it.
class TimeComponent : public Lanternfold::Utils::IUpdateable {
 public:
  enum class State : int32_t { NONE = 0, INACTIVE = 1, ACTIVE = 2 };
  static constexpr float kUpdateIntervalSeconds = 1.0f;

  // Without a scheduler the one bound in the services is used; without either it never ticks.
  TimeComponent(std::shared_ptr<const ::StartTimeRule> startTimeRule,
                std::shared_ptr<const ::EndTimeRule> endTimeRule, Engyn::Action<> onActive,
                Engyn::Action<> onInactive,
                std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> updateScheduler = nullptr);
  ~TimeComponent() override;
  TimeComponent(const TimeComponent&) = delete;
  TimeComponent& operator=(const TimeComponent&) = delete;

  bool IsActive() const;
  bool IsActive(int64_t timestamp) const;
  void CheckActive(int64_t timestamp);
  void Update() override;

  State CurrentState() const { return _state; }
  int64_t StartTimestamp() const { return _startTimeRule ? _startTimeRule->GetValidTimestamp() : 0; }
  int64_t EndTimestamp() const { return _endTimeRule ? _endTimeRule->GetValidTimestamp() : 0; }
  const std::shared_ptr<const ::StartTimeRule>& StartTimeRule() const { return _startTimeRule; }
  const std::shared_ptr<const ::EndTimeRule>& EndTimeRule() const { return _endTimeRule; }

 private:
  State _state = State::NONE;
  std::shared_ptr<const ::StartTimeRule> _startTimeRule;
  std::shared_ptr<const ::EndTimeRule> _endTimeRule;
  Engyn::Action<> _onActive;
  Engyn::Action<> _onInactive;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  // What the scheduler holds; detached on destruction so a pass under way calls nothing.
  std::shared_ptr<Lanternfold::Utils::UpdateableForwarder> _ticks;
};
