/*
 * Drives goals from the player's state and from script events to completion and claim. Init stores
 * the parts and waits for the player's Initialized event; Initialize then counts the conditions
 * that already hold and registers the conditions of goals still open. A matching event reaches
 * OnGoalMatched, which counts it, raises GoalCompleted when the goal is done and stops listening
 * for that goal. States are created when first needed, so a definition may have none yet.
 */
#include "game/progression/GoalsModel.hpp"

#include <algorithm>

#include "game/model/PlayerModel.hpp"
#include "game/progression/GoalException.hpp"

using Lanternfold::ScriptEvents::ScriptArgs;
using Lanternfold::ScriptEvents::ScriptEventHandler;

GoalsModel::GoalsModel() = default;

GoalsModel::~GoalsModel() {
  Cleanup();
}

GoalsModel& GoalsModel::Init(GoalStates goals, std::shared_ptr<GoalsTypeModel> goalsConfig,
                             std::shared_ptr<Processor> processor, std::weak_ptr<PlayerModel> playerModel) {
  // Ends the earlier registrations while the old states are still there, before anything is
  // replaced.
  Cleanup();
  _disposed = false;
  for (auto& goal : goals)
    if (goal && !GetGoalById(goal->Id())) _goals.push_back(std::move(goal));
  _goalsConfig = std::move(goalsConfig);
  _processor = std::move(processor);
  _playerModel = std::move(playerModel);
  if (auto player = _playerModel.lock())
    _initialized =
        player->Initialized.Subscribe(Engyn::Action<PlayerModel&>::Bind(this, &GoalsModel::Initialize));
  return *this;
}

void GoalsModel::Initialize(PlayerModel&) {
  _initialized.Reset();
  if (!_goalsConfig || _goalsConfig->Count() == 0 || !_processor) return;
  // A copy: a goal's reaction may change the definitions' owner.
  const GoalsTypeModel::Goals definitions = _goalsConfig->GetGoals();
  for (const auto& definition : definitions) {
    const auto goal = GetGoalById(definition->Id());
    if (goal && goal->Completed()) continue;
    // A goal completed by this first check raises GoalCompleted at once and is never registered.
    if (!ValidateGoalCompletion(definition)) RegisterGoalConditions(definition);
  }
}

bool GoalsModel::ValidateGoalCompletion(const std::shared_ptr<GoalTypeModel>& definition) {
  const std::shared_ptr<PlayerModel> player = Player();
  std::shared_ptr<GoalModel> goal;
  const auto& conditions = definition->GetConditions();
  for (size_t i = 0; i < conditions.size(); ++i) {
    // A condition that holds now counts as one repetition: from 0, a requirement of 1 is met here,
    // while a requirement of 3 stands at 1 and waits for events.
    if (!conditions[i]->ValidateModel(player)) continue;
    if (!goal) goal = ObtainGoalModel(definition);
    goal->OnRepetitionValidated(i);
  }
  if (!goal) return false;
  CheckGoalCompleted(*goal);
  return goal->Completed();
}

void GoalsModel::RegisterGoalConditions(const std::shared_ptr<GoalTypeModel>& definition) {
  const auto& conditions = definition->GetConditions();
  for (size_t i = 0; i < conditions.size(); ++i) {
    auto target = std::make_shared<Target>(Target{this, definition, i});
    std::weak_ptr<Target> weak = target;
    // The locked target also keeps the definition alive during the call: OnGoalMatched takes it by
    // reference and may erase the listener that owns the target.
    ScriptEventHandler handler([weak](const std::string&, const ScriptArgs& arguments) {
      if (const std::shared_ptr<Target> live = weak.lock())
        live->Owner->OnGoalMatched(live->Definition, live->Index, arguments);
    });
    Engyn::Subscription registration = _processor->RegisterHandler(conditions[i], handler);
    _listenersByCondition.push_back({conditions[i].get(), std::move(target), std::move(registration)});
  }
}

void GoalsModel::OnGoalMatched(const std::shared_ptr<GoalTypeModel>& definition, size_t index,
                               const ScriptArgs& eventData) {
  // The state is created even if the event then fails validation, because the progress hook below
  // needs a goal.
  const std::shared_ptr<GoalModel> goal = ObtainGoalModel(definition);
  const std::shared_ptr<IModelCondition> condition = definition->GetConditions()[index];
  if (condition->ValidateEvent(Player(), eventData)) {
    goal->OnRepetitionValidated(index);
    CheckGoalCompleted(*goal);
    // Comes after the completion notice, so the goal's listeners are still registered while
    // GoalCompleted is raised.
    if (goal->Completed()) UnregisterGoalConditions(*definition);
  }
  CheckGoalProgressUpdate(*condition, *goal);
}

void GoalsModel::UnregisterGoalConditions(const GoalTypeModel& definition) {
  for (const auto& condition : definition.GetConditions()) {
    // Matched by the condition's address. Each pass removes one listener, so a condition listed
    // twice in the definition loses both of its listeners.
    auto found = std::find_if(_listenersByCondition.begin(), _listenersByCondition.end(),
                              [&](const Listener& l) { return l.Condition == condition.get(); });
    if (found == _listenersByCondition.end()) continue;
    // The handler leaves the processor from inside its dispatch (the processor allows it).
    found->Registration.Reset();
    _listenersByCondition.erase(found);
  }
}

std::shared_ptr<GoalModel> GoalsModel::ObtainGoalModel(const std::shared_ptr<GoalTypeModel>& definition) {
  if (auto goal = GetGoalById(definition->Id())) return goal;
  // The new state starts with every counter at 0, but its constructor already completes it if no
  // condition requires repetitions.
  auto goal = std::make_shared<GoalModel>(definition->Id(), false, false, definition);
  _goals.push_back(goal);
  return goal;
}

std::shared_ptr<GoalModel> GoalsModel::GetGoalById(std::string_view goalId) const {
  for (const auto& goal : _goals)
    if (goal->Id() == goalId) return goal;
  return nullptr;
}

float GoalsModel::GetGoalProgress(const GoalModel* goal) const {
  if (!goal) return 0.f;
  if (goal->Completed()) return 1.f;
  // Summed in 64 bits, since several 32-bit counters together can exceed their own range.
  int64_t validated = 0;
  for (int32_t counter : goal->RepetitionsValidated()) validated += counter;
  int64_t required = 0;
  if (goal->TypeModel())
    for (const auto& condition : goal->TypeModel()->GetConditions())
      required += condition->RequiredRepetitions();
  // Also avoids a division by zero for an open goal whose requirements add up to nothing.
  if (required <= 0) return 0.f;
  // Counters 1 and 2 against requirements 2 and 4 give 3 / 6 = 0.5.
  return std::min(1.f, static_cast<float>(validated) / static_cast<float>(required));
}

std::shared_ptr<GoalModel> GoalsModel::GetCurrentGoal() const {
  for (const auto& goal : _goals)
    if (!(goal->Completed() && goal->Claimed())) return goal;
  return nullptr;
}

void GoalsModel::ClaimGoal(std::string_view goalId, std::string_view achievementId) {
  const std::shared_ptr<GoalModel> goal = GetGoalById(goalId);
  if (!goal) throw GoalNotFoundException(std::string(goalId));
  const std::shared_ptr<PlayerModel> player = Player();
  // Checked before the claim, so a goal is not marked claimed when there is no player to receive
  // the reward.
  if (!player) return;
  if (goal->Claim(*player, achievementId)) NotifyGoalClaimed(*goal);
}

// Does nothing here. An override is called after each event OnGoalMatched handles, including one
// that did not count.
void GoalsModel::CheckGoalProgressUpdate(IModelCondition&, GoalModel&) {}

void GoalsModel::CheckGoalCompleted(GoalModel& goal) {
  if (goal.Completed()) NotifyGoalCompleted(goal);
}

void GoalsModel::NotifyGoalClaimed(GoalModel& goal) {
  GoalClaimed.Raise(goal);
}

void GoalsModel::NotifyGoalCompleted(GoalModel& goal) {
  GoalCompleted.Raise(goal);
}

void GoalsModel::Dispose() {
  Cleanup();
  _disposed = true;
}

// Shared by Init, Dispose and the destructor, and harmless to repeat. The definitions and the
// processor stay until Init replaces them.
void GoalsModel::Cleanup() {
  _initialized.Reset();
  _playerModel.reset();
  // Anyone still holding one of these goals sees its counters emptied, while its flags remain.
  for (const auto& goal : _goals) goal->Dispose();
  _goals.clear();
  // Each registration leaves the processor as its subscription ends.
  _listenersByCondition.clear();
}
