#pragma once
#include <memory>
#include <string>

#include "framework/attributes/FamilyParser.hpp"
#include "game/progression/ConditionContainerTypeModel.hpp"
#include "platform/engyn/core/Object.hpp"

// Reads a container's payload {"repetitions" (1 when absent), "conditions"}; each inner entry is
// read again by the condition family this reader belongs to.
class ConditionContainerTypeModelParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IChildParser<std::shared_ptr<IModelCondition>> {
 public:
  using Family = Lanternfold::Attributes::FamilyParser<std::shared_ptr<IModelCondition>>;
  static constexpr const char* kEmptyCondition = "A condition entry is empty";

  void SetParent(Family* parent) override { _parent = parent; }
  Family* Parent() const { return _parent; }

  static int32_t ParseRepetitions(const Lanternfold::Attributes::AttrDic& data);
  // In list order; an empty entry, or one read without a family, fails the read.
  ConditionContainerTypeModel::Conditions ParseConditions(const Lanternfold::Attributes::AttrDic& data) const;

 private:
  Family* _parent = nullptr;
};
