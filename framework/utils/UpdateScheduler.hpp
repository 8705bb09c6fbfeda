#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// The update scheduler: every pass updates each clock (time source) once, then steps every
// registration's timer by its clock's value and ticks the element when the timer fires. The
// failures of a pass are collected and reported after it (CompoundException::Trigger).
// Additions and removals wait in pending sets, so the element table never changes while a
// pass walks it. Order within a pass is not defined. Main thread only.
class UpdateScheduler : public Engyn::Object, public IUpdateScheduler {
 public:
  // ---- Time sources: one per mode, made on its first registration and kept. ----
  template <class T>
  class IDeltaTimeSource {
   public:
    virtual ~IDeltaTimeSource() = default;
    virtual void Update(float scaledDelta, float unscaledDelta) = 0;
    // The amount of the last pass.
    T Value() const { return _value; }

   protected:
    T _value{};
  };

  class ScaledDeltaTimeSource final : public IDeltaTimeSource<float> {
   public:
    void Update(float scaledDelta, float) override { _value = scaledDelta; }
  };
  class UnscaledDeltaTimeSource final : public IDeltaTimeSource<float> {
   public:
    void Update(float, float unscaledDelta) override { _value = unscaledDelta; }
  };
  // The real-time sources measure on the monotonic clock: setting the device's time (a day
  // ahead, an hour back) is no time passing. Dates stay on the UTC clock.
  //
  // Real seconds since the previous pass; 0 on the first pass.
  class RealDeltaTimeSource final : public IDeltaTimeSource<float> {
   public:
    void Update(float, float) override;

   private:
    double _previous = 0;
    bool _started = false;
  };
  // Milliseconds, rounded to the nearest: (int)((seconds + 0.0005) * 1000).
  class ScaledMillisDeltaTimeSource final : public IDeltaTimeSource<int> {
   public:
    void Update(float scaledDelta, float) override;
  };
  class UnscaledMillisDeltaTimeSource final : public IDeltaTimeSource<int> {
   public:
    void Update(float, float unscaledDelta) override;
  };
  // Real whole milliseconds since the previous pass, saturating at the int range rather
  // than wrapping; 0 on the first pass.
  class RealMillisDeltaTimeSource final : public IDeltaTimeSource<int> {
   public:
    void Update(float, float) override;

   private:
    int64_t _timestamp = 0;
    bool _started = false;
  };
  // Real 100 ns ticks since the previous pass, saturating at the int range (214.7 s) rather
  // than wrapping; 0 on the first pass.
  class TicksDeltaTimeSource final : public IDeltaTimeSource<int> {
   public:
    void Update(float, float) override;

   private:
    int64_t _ticks = 0;
    bool _started = false;
  };

  // ---- Timers: one per registration; Step tells whether it fires and the elapsed amount. ----
  template <class T>
  class IUpdateableTimer {
   public:
    virtual ~IUpdateableTimer() = default;
    virtual bool Step(T delta, T& interval) = 0;
  };

  template <class T>
  class ContinuousTimer final : public IUpdateableTimer<T> {
   public:
    bool Step(T delta, T& interval) override {
      interval = delta;
      return true;
    }
  };
  // Fires at most once per step, when the accumulated time reaches the interval, keeping the
  // remainder up to one interval (a long gap fires twice, not once per interval it spans);
  // reports the interval itself as elapsed.
  class FixedFloatTimer final : public IUpdateableTimer<float> {
   public:
    explicit FixedFloatTimer(float interval) : _interval(interval) {}
    bool Step(float delta, float& interval) override {
      _current += delta;
      if (_interval <= _current) {
        _current = std::min(_current - _interval, _interval);
        interval = _interval;
        return true;
      }
      interval = 0;
      return false;
    }

   private:
    float _interval;
    float _current = 0;
  };
  class FixedIntTimer final : public IUpdateableTimer<int> {
   public:
    explicit FixedIntTimer(int interval) : _interval(interval) {}
    bool Step(int delta, int& interval) override;

   private:
    int _interval;
    int _current = 0;
  };

  // ---- Handlers: a registration, joining its element, timer and shared source. ----
  class IUpdateableHandler {
   public:
    virtual ~IUpdateableHandler() = default;
    virtual void Update() = 0;
  };

  template <class T, class TTimer>
  class UpdateableHandler final : public IUpdateableHandler {
   public:
    UpdateableHandler(std::shared_ptr<IUpdateable> updateable, TTimer timer,
                      const IDeltaTimeSource<T>* source)
        : _updateable(std::move(updateable)), _timer(std::move(timer)), _source(source) {}
    void Update() override {
      T interval;
      if (_timer.Step(_source->Value(), interval)) _updateable->Update();
    }

   private:
    std::shared_ptr<IUpdateable> _updateable;
    TTimer _timer;
    const IDeltaTimeSource<T>* _source;
  };

  template <class T, class TTimer>
  class DeltaUpdateableHandler final : public IUpdateableHandler {
   public:
    DeltaUpdateableHandler(std::shared_ptr<IDeltaUpdateable<T>> updateable, TTimer timer,
                           const IDeltaTimeSource<T>* source)
        : _updateable(std::move(updateable)), _timer(std::move(timer)), _source(source) {}
    void Update() override {
      T interval;
      if (_timer.Step(_source->Value(), interval)) _updateable->Update(interval);
    }

   private:
    std::shared_ptr<IDeltaUpdateable<T>> _updateable;
    TTimer _timer;
    const IDeltaTimeSource<T>* _source;
  };

  static constexpr const char* UnsupportedTimeModeMessage = "Unsupported time mode.";

  UpdateScheduler() = default;
  ~UpdateScheduler() override;
  UpdateScheduler(const UpdateScheduler&) = delete;
  UpdateScheduler& operator=(const UpdateScheduler&) = delete;

  void Add(std::shared_ptr<IUpdateable> elm, UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled,
           float interval = 0) override;
  void Remove(const IUpdateable* elm) override { RemoveKey(KeyOf(elm)); }
  bool Contains(const IUpdateable* elm) const override { return ContainsKey(KeyOf(elm)); }

  void Add(std::shared_ptr<IDeltaUpdateable<float>> elm,
           UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled, float interval = 0) override;
  void Remove(const IDeltaUpdateable<float>* elm) override { RemoveKey(KeyOf(elm)); }
  bool Contains(const IDeltaUpdateable<float>* elm) const override { return ContainsKey(KeyOf(elm)); }

  void Add(std::shared_ptr<IDeltaUpdateable<int>> elm,
           UpdateableTimeIntMode mode = UpdateableTimeIntMode::GameTimeUnscaled, int interval = 0) override;
  void Remove(const IDeltaUpdateable<int>* elm) override { RemoveKey(KeyOf(elm)); }
  bool Contains(const IDeltaUpdateable<int>* elm) const override { return ContainsKey(KeyOf(elm)); }

  // One pass, once per frame: pending changes, each clock, each registration, the report of
  // the pass's failures, then the changes made during the pass.
  void Update(float scaledDt, float unscaledDt);

 private:
  struct Registration {
    const void* key;
    std::unique_ptr<IUpdateableHandler> handler;
  };

  // One identity per object, whichever interface it came through.
  template <class I>
  static const void* KeyOf(const I* elm) {
    return elm ? dynamic_cast<const void*>(elm) : nullptr;
  }

  IDeltaTimeSource<float>* FloatSource(UpdateableTimeMode mode);
  IDeltaTimeSource<int>* IntSource(UpdateableTimeIntMode mode);
  void Queue(const void* key, std::unique_ptr<IUpdateableHandler> handler);
  void RemoveKey(const void* key);
  bool ContainsKey(const void* key) const;
  void Synchronize();

  std::vector<Registration> _elements;
  std::unordered_map<const void*, size_t> _elementIndex;
  std::unordered_map<const void*, std::unique_ptr<IUpdateableHandler>> _elementsToAdd;
  std::unordered_set<const void*> _elementsToRemove;
  std::array<std::unique_ptr<IDeltaTimeSource<float>>, 3> _floatSources;
  std::array<std::unique_ptr<IDeltaTimeSource<int>>, 4> _intSources;
  bool _dirty = false;
  std::vector<std::exception_ptr> _exceptions;
};

}  // namespace Lanternfold::Utils
