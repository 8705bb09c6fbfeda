#pragma once
#include <memory>

#include "framework/attributes/IChildParser.hpp"
#include "game/model/ICost.hpp"

class ResourcesCost;

// The cost family's child for prices in resources: a resource dictionary.
class ResourcesCostParser : public Engyn::Object,
                            public Lanternfold::Attributes::IChildParser<std::shared_ptr<ICost>> {
 public:
  static constexpr const char* TypeName = "resources";

  std::string Name() const override { return TypeName; }
  void SetParent(Lanternfold::Attributes::FamilyParser<std::shared_ptr<ICost>>*) override {}
  std::shared_ptr<ICost> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
  // The same, as the resources cost it is.
  std::shared_ptr<ResourcesCost> ParseCost(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) const;
};
