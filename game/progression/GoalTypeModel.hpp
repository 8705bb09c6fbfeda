#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

// The definition of one goal: what must happen (condition i counts in the state's counter i) and
// what claiming it pays.
class GoalTypeModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  using Conditions = std::vector<std::shared_ptr<IModelCondition>>;

  GoalTypeModel(std::string id, Conditions conditions,
                Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> tutorial,
                std::shared_ptr<IResourcesReward> reward)
      : _id(std::move(id)),
        _conditions(std::move(conditions)),
        _tutorial(std::move(tutorial)),
        _reward(std::move(reward)) {}

  const std::string& Id() const { return _id; }
  const Conditions& GetConditions() const { return _conditions; }
  // The configuration's "tutorial" node as read; nothing reads it.
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Tutorial() const {
    return _tutorial;
  }
  const std::shared_ptr<IResourcesReward>& Reward() const { return _reward; }
  void Dispose() override { Conditions().swap(_conditions); }
  std::string ToString() const override { return "[GoalTypeModel: " + _id + "]"; }

 private:
  std::string _id;
  Conditions _conditions;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _tutorial;
  std::shared_ptr<IResourcesReward> _reward;
};
