#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/script-events/IScriptEventProcessor.hpp"
#include "game/progression/GoalModel.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerModel;

// The goals of one owner (the player's general goals, or an achievement): their states, and the
// listening that completes them. Once the player model is initialised, each open goal is checked
// against the player's state and its conditions are registered with the script-event processor
// until the goal completes; each registration, and the subscription to the player's
// initialisation, ends at the latest in Cleanup. The player is held weakly (none once gone).
class GoalsModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  using GoalStates = std::vector<std::shared_ptr<GoalModel>>;
  using Processor = Lanternfold::ScriptEvents::IScriptEventProcessor;

  GoalsModel();
  ~GoalsModel() override;
  GoalsModel(const GoalsModel&) = delete;
  GoalsModel& operator=(const GoalsModel&) = delete;

  // Cleans up, keeps the states (a repeated id keeps its first state), the definitions, the
  // processor and the player, and listens to the player's Initialized.
  GoalsModel& Init(GoalStates goals, std::shared_ptr<GoalsTypeModel> goalsConfig,
                   std::shared_ptr<Processor> processor, std::weak_ptr<PlayerModel> playerModel);
  // Checks and registers every open goal (once: it stops listening to Initialized).
  virtual void Initialize(PlayerModel& playerModel);

  std::shared_ptr<GoalModel> GetGoalById(std::string_view goalId) const;
  // In insertion order.
  const GoalStates& Goals() const { return _goals; }
  const std::shared_ptr<GoalsTypeModel>& GoalsConfig() const { return _goalsConfig; }
  // 0 for none, 1 when completed, else the counters' sum over the conditions' requirements, at most 1.
  float GetGoalProgress(const GoalModel* goal) const;
  // The first goal not both completed and claimed; none when there is none.
  std::shared_ptr<GoalModel> GetCurrentGoal() const;
  // Throws GoalNotFoundException for an unknown id, and the claim's exceptions, before any change.
  void ClaimGoal(std::string_view goalId, std::string_view achievementId);

  virtual void CheckGoalProgressUpdate(IModelCondition& condition, GoalModel& goal);
  virtual void CheckGoalCompleted(GoalModel& goal);
  virtual void NotifyGoalClaimed(GoalModel& goal);
  virtual void NotifyGoalCompleted(GoalModel& goal);
  void Dispose() override;

  // The handlers registered with the processor now.
  size_t ListenerCount() const { return _listenersByCondition.size(); }
  bool IsDisposed() const { return _disposed; }
  std::string ToString() const override { return "[GoalsModel]"; }

  Engyn::Event<GoalModel&> GoalCompleted;
  Engyn::Event<GoalModel&> GoalClaimed;

 protected:
  std::shared_ptr<PlayerModel> Player() const { return _playerModel.lock(); }

 private:
  // What a registered handler acts for; the handler holds it weakly, so a call that the processor
  // still makes after the registration ended (in the same dispatch) does nothing.
  struct Target {
    GoalsModel* Owner;
    std::shared_ptr<GoalTypeModel> Definition;
    size_t Index;
  };
  struct Listener {
    const IModelCondition* Condition;
    std::shared_ptr<Target> Handler;
    Engyn::Subscription Registration;
  };

  bool ValidateGoalCompletion(const std::shared_ptr<GoalTypeModel>& definition);
  void RegisterGoalConditions(const std::shared_ptr<GoalTypeModel>& definition);
  void OnGoalMatched(const std::shared_ptr<GoalTypeModel>& definition, size_t index,
                     const Lanternfold::ScriptEvents::ScriptArgs& eventData);
  void UnregisterGoalConditions(const GoalTypeModel& definition);
  std::shared_ptr<GoalModel> ObtainGoalModel(const std::shared_ptr<GoalTypeModel>& definition);
  void Cleanup();

  GoalStates _goals;
  std::shared_ptr<GoalsTypeModel> _goalsConfig;
  std::vector<Listener> _listenersByCondition;
  std::weak_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Processor> _processor;
  Engyn::Subscription _initialized;
  bool _disposed = false;
};
