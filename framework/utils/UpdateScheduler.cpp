/*
 * Turns registrations into per-frame calls. Add picks the shared clock for the mode and wraps the
 * element and a timer in a handler, which Queue parks under the object's key; RemoveKey parks
 * removals the same way. Synchronize is the one place that moves parked changes into the dense
 * element vector and its key-to-position index. Update synchronises, refreshes the clocks, runs
 * the handlers, reports what they threw and synchronises again.
 */
#include "framework/utils/UpdateScheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/utils/CompoundException.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

namespace {

// The int limits are held as int64_t because std::clamp needs its three arguments to be of one
// type.
constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t IntMin = std::numeric_limits<int32_t>::min();

int SaturateInt(int64_t v) {
  return static_cast<int>(std::clamp(v, IntMin, IntMax));
}

// (int)((seconds + 0.0005) * 1000), with the cast made safe for NaN and huge frames.
int ToMillis(float seconds) {
  // Half a millisecond is added before the cast truncates: 0.0166 s becomes 17.1 and gives 17,
  // 0.0163 s becomes 16.8 and gives 16.
  double ms = (static_cast<double>(seconds) + 0.0005) * 1000.0;
  // NaN has to be caught here: it fails both range tests below, and casting it to int is
  // undefined.
  if (std::isnan(ms)) return 0;
  if (ms >= static_cast<double>(IntMax)) return static_cast<int>(IntMax);
  if (ms <= static_cast<double>(IntMin)) return static_cast<int>(IntMin);
  return static_cast<int>(ms);
}

// The elapsed part of a reading against the previous one, never negative.
int64_t Elapsed(int64_t now, int64_t previous) {
  return now > previous ? now - previous : 0;
}

// The monotonic clock in whole units of 1/perSecond s.
int64_t MonotonicUnits(double perSecond) {
  double v = Engyn::Clock::MonotonicSeconds() * perSecond;
  // Written as a negation so that NaN ends up here too.
  if (!(v > 0)) return 0;
  // The bound lies just under 2^63 (about 9.22e18), which keeps the cast below in range.
  if (v >= 9.0e18) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

}  // namespace

void UpdateScheduler::RealDeltaTimeSource::Update(float, float) {
  double now = Engyn::Clock::MonotonicSeconds();
  // The first pass measures from its own reading; otherwise its delta would be the clock's whole
  // value.
  if (!_started) {
    _previous = now;
    _started = true;
  }
  // Subtracted in double and only then narrowed, so a short frame keeps its precision when the
  // clock reading is large.
  _value = now > _previous ? static_cast<float>(now - _previous) : 0.f;
  _previous = now;
}

void UpdateScheduler::ScaledMillisDeltaTimeSource::Update(float scaledDelta, float) {
  _value = ToMillis(scaledDelta);
}

void UpdateScheduler::UnscaledMillisDeltaTimeSource::Update(float, float unscaledDelta) {
  _value = ToMillis(unscaledDelta);
}

void UpdateScheduler::RealMillisDeltaTimeSource::Update(float, float) {
  // Truncating the running reading, not each difference, loses no time over many passes: readings
  // of 0, 16.7, 33.4 and 50.1 ms give deltas of 16, 17 and 17, which add up to 50.
  int64_t now = MonotonicUnits(1000.0);
  if (!_started) {
    _timestamp = now;
    _started = true;
  }
  _value = SaturateInt(Elapsed(now, _timestamp));
  _timestamp = now;
}

void UpdateScheduler::TicksDeltaTimeSource::Update(float, float) {
  int64_t now = MonotonicUnits(static_cast<double>(Engyn::Clock::TicksPerSecond));
  if (!_started) {
    _ticks = now;
    _started = true;
  }
  _value = SaturateInt(Elapsed(now, _ticks));
  _ticks = now;
}

bool UpdateScheduler::FixedIntTimer::Step(int delta, int& interval) {
  // Saturates: a long gap on a ticks clock must not wrap the accumulator negative.
  _current = SaturateInt(static_cast<int64_t>(_current) + delta);
  if (_current >= _interval) {
    // With an interval of 100, a delta of 250 fires and keeps min(150, 100) = 100; a next delta of
    // 16 makes 116, fires again and leaves 16.
    _current = std::min(_current - _interval, _interval);
    interval = _interval;
    return true;
  }
  interval = 0;
  return false;
}

UpdateScheduler::~UpdateScheduler() = default;

UpdateScheduler::IDeltaTimeSource<float>* UpdateScheduler::FloatSource(UpdateableTimeMode mode) {
  auto index = static_cast<size_t>(mode);
  // A negative mode turns into a huge index and is refused here as well, so the switch meets only
  // the enumerators it lists.
  if (index >= _floatSources.size()) throw Engyn::InvalidOperationError(UnsupportedTimeModeMessage);
  auto& slot = _floatSources[index];
  if (!slot) {
    switch (mode) {
      case UpdateableTimeMode::GameTimeScaled:
        slot = std::make_unique<ScaledDeltaTimeSource>();
        break;
      case UpdateableTimeMode::GameTimeUnscaled:
        slot = std::make_unique<UnscaledDeltaTimeSource>();
        break;
      case UpdateableTimeMode::RealTime:
        slot = std::make_unique<RealDeltaTimeSource>();
        break;
    }
  }
  // Handlers keep this raw pointer, so a filled slot must not be reset or replaced while
  // registrations exist.
  return slot.get();
}

UpdateScheduler::IDeltaTimeSource<int>* UpdateScheduler::IntSource(UpdateableTimeIntMode mode) {
  auto index = static_cast<size_t>(mode);
  if (index >= _intSources.size()) throw Engyn::InvalidOperationError(UnsupportedTimeModeMessage);
  auto& slot = _intSources[index];
  if (!slot) {
    switch (mode) {
      case UpdateableTimeIntMode::Ticks:
        slot = std::make_unique<TicksDeltaTimeSource>();
        break;
      case UpdateableTimeIntMode::GameTimeScaled:
        slot = std::make_unique<ScaledMillisDeltaTimeSource>();
        break;
      case UpdateableTimeIntMode::GameTimeUnscaled:
        slot = std::make_unique<UnscaledMillisDeltaTimeSource>();
        break;
      case UpdateableTimeIntMode::RealTime:
        slot = std::make_unique<RealMillisDeltaTimeSource>();
        break;
    }
  }
  return slot.get();
}

void UpdateScheduler::Add(std::shared_ptr<IUpdateable> elm, UpdateableTimeMode mode, float interval) {
  if (!elm) return;
  // Looked up before anything is queued: an unsupported mode throws and leaves the pending sets as
  // they were.
  const auto* source = FloatSource(mode);
  // The key must be read before elm is moved into the handler, which leaves it null.
  const void* key = KeyOf(elm.get());
  if (interval <= 0) {
    Queue(key, std::make_unique<UpdateableHandler<float, ContinuousTimer<float>>>(
                   std::move(elm), ContinuousTimer<float>(), source));
  } else {
    Queue(key, std::make_unique<UpdateableHandler<float, FixedFloatTimer>>(
                   std::move(elm), FixedFloatTimer(interval), source));
  }
}

void UpdateScheduler::Add(std::shared_ptr<IDeltaUpdateable<float>> elm, UpdateableTimeMode mode,
                          float interval) {
  if (!elm) return;
  const auto* source = FloatSource(mode);
  const void* key = KeyOf(elm.get());
  if (interval <= 0) {
    Queue(key, std::make_unique<DeltaUpdateableHandler<float, ContinuousTimer<float>>>(
                   std::move(elm), ContinuousTimer<float>(), source));
  } else {
    // The element receives the interval, not the time that really passed: at 0.5 s, two steps of
    // 0.3 s make one call with 0.5 and carry about 0.1 over.
    Queue(key, std::make_unique<DeltaUpdateableHandler<float, FixedFloatTimer>>(
                   std::move(elm), FixedFloatTimer(interval), source));
  }
}

void UpdateScheduler::Add(std::shared_ptr<IDeltaUpdateable<int>> elm, UpdateableTimeIntMode mode,
                          int interval) {
  if (!elm) return;
  const auto* source = IntSource(mode);
  const void* key = KeyOf(elm.get());
  // The interval is in the unit of the mode's clock: one second is 10000000 on Ticks and 1000 on
  // the other modes.
  if (interval < 1) {
    Queue(key, std::make_unique<DeltaUpdateableHandler<int, ContinuousTimer<int>>>(
                   std::move(elm), ContinuousTimer<int>(), source));
  } else {
    Queue(key, std::make_unique<DeltaUpdateableHandler<int, FixedIntTimer>>(std::move(elm),
                                                                            FixedIntTimer(interval), source));
  }
}

void UpdateScheduler::Queue(const void* key, std::unique_ptr<IUpdateableHandler> handler) {
  // Cancels a pending removal, so a key sits in at most one pending set. If the element is already
  // in the table, its handler is then replaced and its timer starts from zero.
  _elementsToRemove.erase(key);
  // A second Add before the next synchronisation replaces the first; the old handler (and
  // the element it holds) goes only after the table is consistent again.
  auto old = std::exchange(_elementsToAdd[key], std::move(handler));
  _dirty = true;
}

void UpdateScheduler::RemoveKey(const void* key) {
  if (!key) return;
  // Recorded even for a key that is only waiting to be added, since the table may hold an older
  // handler for it; Synchronize skips unknown keys. During a pass the element can still be called
  // once if its turn is yet to come.
  _elementsToRemove.insert(key);
  auto it = _elementsToAdd.find(key);
  std::unique_ptr<IUpdateableHandler> dropped;  // released once the sets are consistent
  if (it != _elementsToAdd.end()) {
    dropped = std::move(it->second);
    _elementsToAdd.erase(it);
  }
  _dirty = true;
}

bool UpdateScheduler::ContainsKey(const void* key) const {
  if (!key) return false;
  // Pending changes outrank the table, so the answer is right straight after Add or Remove.
  if (_dirty) {
    if (_elementsToRemove.contains(key)) return false;
    if (_elementsToAdd.contains(key)) return true;
  }
  return _elementIndex.contains(key);
}

void UpdateScheduler::Synchronize() {
  if (!_dirty) return;
  // Taken out first: an element whose last reference goes here may call back into the
  // scheduler from its destructor, and its changes wait for the next synchronisation.
  auto toRemove = std::move(_elementsToRemove);
  auto toAdd = std::move(_elementsToAdd);
  // A moved-from container has unspecified contents, so both are emptied explicitly.
  _elementsToRemove.clear();
  _elementsToAdd.clear();
  _dirty = false;

  // Keeps the old handlers alive until the function ends, so element destructors run when the
  // vector and index agree again.
  std::vector<std::unique_ptr<IUpdateableHandler>> released;
  for (const void* key : toRemove) {
    auto it = _elementIndex.find(key);
    if (it == _elementIndex.end()) continue;
    size_t index = it->second;
    _elementIndex.erase(it);
    released.push_back(std::move(_elements[index].handler));
    // The last entry fills the gap, which avoids shifting the rest: removing B from A, B, C, D
    // moves D to position 1 and updates its index. The test skips moving the last entry onto
    // itself.
    if (index + 1 != _elements.size()) {
      _elements[index] = std::move(_elements.back());
      _elementIndex[_elements[index].key] = index;
    }
    _elements.pop_back();
  }
  for (auto& [key, handler] : toAdd) {
    // A new key gets the position the push_back below will fill; a known key keeps its place and
    // only swaps handlers.
    auto [it, inserted] = _elementIndex.try_emplace(key, _elements.size());
    if (inserted) {
      _elements.push_back({key, std::move(handler)});
    } else {
      released.push_back(std::exchange(_elements[it->second].handler, std::move(handler)));
    }
  }
}

void UpdateScheduler::Update(float scaledDt, float unscaledDt) {
  Synchronize();
  _exceptions.clear();
  for (auto& source : _floatSources) {
    if (source) source->Update(scaledDt, unscaledDt);
  }
  for (auto& source : _intSources) {
    if (source) source->Update(scaledDt, unscaledDt);
  }
  // By index: the table does not change during the pass, and no iterator is kept across calls.
  for (size_t i = 0, n = _elements.size(); i < n; ++i) {
    try {
      // The handler shares ownership of its element, so an element that removes itself here stays
      // alive through its own call.
      _elements[i].handler->Update();
    } catch (...) {
      // Stored so that one failing element does not keep the others from their turn.
      _exceptions.push_back(std::current_exception());
    }
  }
  // If this throws, the Synchronize below is skipped and the changes wait for the one that opens
  // the next pass.
  CompoundException::Trigger(_exceptions);
  Synchronize();
}

}  // namespace Lanternfold::Utils
