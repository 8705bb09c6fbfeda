/*
 * Turns scheduler ticks into open and close callbacks. The scheduler holds a forwarder that points
 * back to the component; a tick reaches Update, which takes the server time and lets CheckActive
 * compare the window with the last known state.
 */
#include "game/store/TimeComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

using Lanternfold::Utils::IUpdateScheduler;
using Lanternfold::Utils::TimeUtils;

TimeComponent::TimeComponent(std::shared_ptr<const ::StartTimeRule> startTimeRule,
                             std::shared_ptr<const ::EndTimeRule> endTimeRule, Engyn::Action<> onActive,
                             Engyn::Action<> onInactive, std::shared_ptr<IUpdateScheduler> updateScheduler)
    : _startTimeRule(std::move(startTimeRule)),
      _endTimeRule(std::move(endTimeRule)),
      _onActive(std::move(onActive)),
      _onInactive(std::move(onInactive)),
      _updateScheduler(std::move(updateScheduler)),
      _ticks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {
  // Made by configuration parsers, which the container does not build.
  if (!_updateScheduler) _updateScheduler = Lanternfold::Dependency::Services::Find<IUpdateScheduler>();
  if (_updateScheduler)
    _updateScheduler->Add(_ticks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                          kUpdateIntervalSeconds);
}

TimeComponent::~TimeComponent() {
  _ticks->Detach();
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}

bool TimeComponent::IsActive() const {
  return IsActive(TimeUtils::Timestamp());
}

bool TimeComponent::IsActive(int64_t timestamp) const {
  // The start is inside the window and the end is not: for 100 to 200, 100 and 199 are active and
  // 200 is not. Without an end rule the end is 0, so no timestamp from 0 up is active.
  if (timestamp < StartTimestamp()) return false;
  return timestamp < EndTimestamp();
}

void TimeComponent::CheckActive(int64_t timestamp) {
  const State state = IsActive(timestamp) ? State::ACTIVE : State::INACTIVE;
  if (state == _state) return;
  // Stored before the callback runs, so a check made from within the callback at the same time
  // finds no change and does not call it again.
  _state = state;
  // The callback may destroy this component's owner, and so this component: nothing after it.
  const Engyn::Action<> callback = state == State::ACTIVE ? _onActive : _onInactive;
  if (callback) callback();
}

void TimeComponent::Update() {
  CheckActive(TimeUtils::Timestamp());
}
