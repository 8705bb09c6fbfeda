#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "game/board/PooledAction.hpp"

// A queue of pooled actions, run once per call of Update: one after another (Pooled) or all
// together (Concurrent).
class ActionManager {
 public:
  enum class UpdateBehaviour : int32_t { Pooled = 0, Concurrent = 1 };

  explicit ActionManager(UpdateBehaviour behaviour) : _behaviour(behaviour) {}

  void Add(std::shared_ptr<PooledAction> action);
  void Update();
  // Drops every queued action.
  void Clear() { _actions.clear(); }
  size_t Count() const { return _actions.size(); }
  UpdateBehaviour Behaviour() const { return _behaviour; }

 private:
  void UpdatePooled();
  void UpdateConcurrent();

  UpdateBehaviour _behaviour;
  std::deque<std::shared_ptr<PooledAction>> _actions;
};
