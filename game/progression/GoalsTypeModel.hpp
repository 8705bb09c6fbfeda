#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/GoalTypeModel.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

// The goal definitions of one owner (the configuration's "goals", or an achievement), in the
// order they were listed; ids are unique (a repeated id is refused by Add).
class GoalsTypeModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  using Goals = std::vector<std::shared_ptr<GoalTypeModel>>;

  GoalsTypeModel() = default;
  explicit GoalsTypeModel(Goals goals) {
    for (auto& goal : goals) Add(std::move(goal));
  }

  // False, adding nothing, for none or an id already defined.
  bool Add(std::shared_ptr<GoalTypeModel> goal) {
    if (!goal || GetGoalById(goal->Id())) return false;
    _goals.push_back(std::move(goal));
    return true;
  }
  // None when no definition has the id (compared ordinally).
  std::shared_ptr<GoalTypeModel> GetGoalById(std::string_view id) const {
    for (const auto& goal : _goals)
      if (goal->Id() == id) return goal;
    return nullptr;
  }
  const Goals& GetGoals() const { return _goals; }
  Goals::const_iterator begin() const { return _goals.begin(); }
  Goals::const_iterator end() const { return _goals.end(); }
  size_t Count() const { return _goals.size(); }
  void Dispose() override {
    for (const auto& goal : _goals) goal->Dispose();
    Goals().swap(_goals);
  }

 private:
  Goals _goals;
};
