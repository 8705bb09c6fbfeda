#pragma once
#include <memory>

#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Utils {

// The per-frame runner: a scene component that is both the update scheduler (each engine
// frame runs one pass with the scaled frame time and the unscaled one capped at 0.5 s) and the
// coroutine runner (routines go to the engine's facility, first step inside StartCoroutine,
// later steps once per frame after the Updates, bound to this component).
class EngynUpdateRunner : public Engyn::Behaviour, public ICoroutineRunner, public IUpdateScheduler {
  ENGYN_TYPE(EngynUpdateRunner, (Engyn::Behaviour))
 public:
  static constexpr float kMaxUnscaledDelta = 0.5f;

  void Add(std::shared_ptr<IUpdateable> elm, UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled,
           float interval = 0) override {
    _scheduler->Add(std::move(elm), mode, interval);
  }
  void Remove(const IUpdateable* elm) override { _scheduler->Remove(elm); }
  bool Contains(const IUpdateable* elm) const override { return _scheduler->Contains(elm); }
  void Add(std::shared_ptr<IDeltaUpdateable<float>> elm,
           UpdateableTimeMode mode = UpdateableTimeMode::GameTimeUnscaled, float interval = 0) override {
    _scheduler->Add(std::move(elm), mode, interval);
  }
  void Remove(const IDeltaUpdateable<float>* elm) override { _scheduler->Remove(elm); }
  bool Contains(const IDeltaUpdateable<float>* elm) const override { return _scheduler->Contains(elm); }
  void Add(std::shared_ptr<IDeltaUpdateable<int>> elm,
           UpdateableTimeIntMode mode = UpdateableTimeIntMode::GameTimeUnscaled, int interval = 0) override {
    _scheduler->Add(std::move(elm), mode, interval);
  }
  void Remove(const IDeltaUpdateable<int>* elm) override { _scheduler->Remove(elm); }
  bool Contains(const IDeltaUpdateable<int>* elm) const override { return _scheduler->Contains(elm); }

  Engyn::Routine StartCoroutine(Engyn::Routine enumerator) override {
    return Engyn::Behaviour::StartCoroutine(std::move(enumerator));
  }
  void StopCoroutine(const Engyn::Routine& enumerator) override {
    Engyn::Behaviour::StopCoroutine(enumerator);
  }

 protected:
  void Update() override;

 private:
  std::unique_ptr<UpdateScheduler> _scheduler = std::make_unique<UpdateScheduler>();
};

}  // namespace Lanternfold::Utils
